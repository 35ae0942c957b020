#include "desktop/net/URLConnection.h"
#include "tests/support/FakeHttpServer.h"

#include <QSignalSpy>
#include <QTest>

#include <zlib.h>

#include <functional>
#include <stdexcept>

namespace {

// `data` as a gzip stream, the form a server sends with "Content-Encoding: gzip".
QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("gzip: deflateInit2 failed");
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                      Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        qFatal("gzip: deflate failed");
    packed.truncate(static_cast<qsizetype>(stream.total_out));
    return packed;
}

const FakeHttpServer::Headers gzipped{{"Content-Encoding", "gzip"}};

} // namespace

class TestURLConnection : public QObject
{
    Q_OBJECT

private slots:
    void sendsMethodHeadersAndBody();
    void contentGoesWithOneSendOnly();
    void everyStatusIsContent_data();
    void everyStatusIsContent();
    void bodyAtTheCapArrives_data();
    void bodyAtTheCapArrives();
    void redirects_data();
    void redirects();
    void transportFailures_data();
    void transportFailures();
    void certificateValidation_data();
    void certificateValidation();
    void refusesWhatCannotStart();
};

void TestURLConnection::sendsMethodHeadersAndBody()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, "{\"ok\":true}");

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.RequestHeader("X-First", "one");
    connection.RequestHeader("Authorization", "Bearer old");
    connection.RequestHeader("authorization", "Bearer new"); // replaces, letter case ignored
    connection.SetRequestContent(QString::fromUtf8("{\"text\":\"café\"}"), "application/json");
    const QString url = server.baseUrl() + "/v1/things?x=1";
    connection.Send("POST", url, 5);
    QVERIFY(connection.IsBusy());

    QTRY_COMPARE(content.count(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!connection.IsBusy());
    QCOMPARE(content.at(0).at(0).toString(), url);
    QCOMPARE(content.at(0).at(1).toInt(), 200);
    QCOMPARE(content.at(0).at(2).toString(), QStringLiteral("{\"ok\":true}"));

    const FakeHttpServer::Request request = server.requests().at(0);
    QCOMPARE(request.requestLine, QByteArray("POST /v1/things?x=1 HTTP/1.1"));
    QCOMPARE(request.header("X-First"), QByteArray("one"));
    QCOMPARE(request.headerCount("Authorization"), 1);
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer new"));
    QCOMPARE(request.headerCount("Content-Type"), 1);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.body, QByteArray("{\"text\":\"caf\xc3\xa9\"}"));
}

void TestURLConnection::contentGoesWithOneSendOnly()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, "first");
    server.enqueueReply(200, "second");

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    connection.SetRequestContent("payload", "text/plain");
    connection.Send("PUT", server.baseUrl() + "/a", 5);
    QTRY_COMPARE(content.count(), 1);
    connection.Send("GET", server.baseUrl() + "/b", 5);
    QTRY_COMPARE(content.count(), 2);

    const QList<FakeHttpServer::Request> requests = server.requests();
    QCOMPARE(requests.at(0).requestLine, QByteArray("PUT /a HTTP/1.1"));
    QCOMPARE(requests.at(0).header("Content-Type"), QByteArray("text/plain"));
    QCOMPARE(requests.at(0).body, QByteArray("payload"));
    QCOMPARE(requests.at(1).requestLine, QByteArray("GET /b HTTP/1.1"));
    QCOMPARE(requests.at(1).headerCount("Content-Type"), 0);
    QVERIFY(requests.at(1).body.isEmpty());
    QCOMPARE(content.at(1).at(2).toString(), QStringLiteral("second"));
}

void TestURLConnection::everyStatusIsContent_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("compressed");
    for (int status : {200, 400, 401, 404, 429, 500, 503})
        QTest::addRow("%d", status) << status << false;
    // Compressed too: for a 429 Qt reports the same error as for a body it cannot unpack.
    for (int status : {200, 404, 429})
        QTest::addRow("%d gzip", status) << status << true;
}

void TestURLConnection::everyStatusIsContent()
{
    QFETCH(int, status);
    QFETCH(bool, compressed);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QByteArray body = "{\"error\":{\"message\":\"m\"}}";
    if (compressed)
        server.enqueueReply(status, gzip(body), gzipped);
    else
        server.enqueueReply(status, body);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.Send("GET", server.baseUrl() + "/x", 5);
    QTRY_COMPARE(content.count() + errors.count(), 1);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    QCOMPARE(content.at(0).at(1).toInt(), status);
    QCOMPARE(content.at(0).at(2).toString(), QStringLiteral("{\"error\":{\"message\":\"m\"}}"));
}

void TestURLConnection::bodyAtTheCapArrives_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<bool>("compressed");
    QTest::addRow("declared length") << false << false;
    QTest::addRow("chunked") << true << false;
    QTest::addRow("gzip, unpacked at the cap") << false << true;
}

void TestURLConnection::bodyAtTheCapArrives()
{
    QFETCH(bool, chunked);
    QFETCH(bool, compressed);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QByteArray body(URLConnection::MaxBodyBytes, 'x');
    if (chunked)
        server.enqueueReply(200, body, {{"Transfer-Encoding", "chunked"}});
    else if (compressed)
        server.enqueueReply(200, gzip(body), gzipped);
    else
        server.enqueueReply(200, body);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.Send("GET", server.baseUrl() + "/x", 5);
    QTRY_COMPARE(content.count() + errors.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(content.at(0).at(2).toString().size(), body.size());
}

void TestURLConnection::redirects_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("requestCount");
    QTest::addRow("not followed") << false << 302 << 1;
    QTest::addRow("followed") << true << 200 << 2;
}

void TestURLConnection::redirects()
{
    QFETCH(bool, follow);
    QFETCH(int, status);
    QFETCH(int, requestCount);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(302, "moved", {{"Location", (server.baseUrl() + "/elsewhere").toUtf8()}});
    server.enqueueReply(200, "arrived");

    URLConnection connection;
    connection.SetFollowRedirects(follow);
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    connection.Send("GET", server.baseUrl() + "/start", 5);
    QTRY_COMPARE(content.count(), 1);
    QCOMPARE(content.at(0).at(1).toInt(), status);
    QCOMPARE(server.requests().size(), requestCount);
}

void TestURLConnection::transportFailures_data()
{
    QTest::addColumn<std::function<void(FakeHttpServer &)>>("script");
    QTest::addColumn<QString>("messagePart");
    QTest::addColumn<int>("timeoutMs");

    QTest::addRow("connection refused") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        server.close();
    }) << QStringLiteral("refused") << 5000;
    QTest::addRow("no answer") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueNeverAnswer(); })
                               << QStringLiteral("time-out") << 300;
    QTest::addRow("body cut short") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueCutShort(200, "{\"object\":\"chat.completion\"}", 10); })
                                    << QStringLiteral("cut short") << 5000;
    QTest::addRow("closed without reply") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        // Qt sends a request once more when the first connection closes before any reply.
        server.enqueueClose();
        server.enqueueClose();
    }) << QStringLiteral("closed") << 5000;
    QTest::addRow("declared body too large") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueReply(200, QByteArray(URLConnection::MaxBodyBytes + 1, 'x')); })
                                             << QStringLiteral("larger than 512 KiB") << 5000;
    QTest::addRow("streamed body too large") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        server.enqueueReply(200, QByteArray(URLConnection::MaxBodyBytes + 1, 'x'), {{"Transfer-Encoding", "chunked"}});
    }) << QStringLiteral("larger than 512 KiB")
                                             << 5000;
    // About 50 KB that unpack to 50 MB; Qt gives up unpacking it.
    QTest::addRow("gzip body unpacking far past the cap") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueReply(200, gzip(QByteArray(50'000'000, 'x')), gzipped); })
                                                          << QStringLiteral("more than 512 KiB") << 5000;
    QTest::addRow("gzip body unpacking just past the cap")
        << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
               server.enqueueReply(200, gzip(QByteArray(URLConnection::MaxBodyBytes + 1, 'x')), gzipped);
           })
        << QStringLiteral("512 KiB") << 5000;
    QTest::addRow("error status, gzip body far past the cap") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueReply(404, gzip(QByteArray(50'000'000, 'x')), gzipped); })
                                                              << QStringLiteral("more than 512 KiB") << 5000;
    QTest::addRow("damaged gzip body") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        server.enqueueReply(200, "{\"object\":\"list\",\"data\":[]}", gzipped);
    }) << QStringLiteral("damaged") << 5000;
}

void TestURLConnection::transportFailures()
{
    QFETCH(std::function<void(FakeHttpServer &)>, script);
    QFETCH(QString, messagePart);
    QFETCH(int, timeoutMs);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QString url = server.baseUrl() + "/x";
    script(server);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.RequestHeader("Authorization", "Bearer sk-secret-key");
    connection.Send("POST", url, std::chrono::milliseconds(timeoutMs));
    QCOMPARE(errors.count(), 0); // never inside the call

    QTRY_COMPARE(errors.count() + content.count(), 1);
    QVERIFY2(content.isEmpty(),
             qPrintable(QStringLiteral("delivered as content with status %1").arg(content.value(0).value(1).toInt())));
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.contains(messagePart, Qt::CaseInsensitive), qPrintable(message));
    QVERIFY(!message.contains("sk-secret-key"));
    QVERIFY(!connection.IsBusy());
    QTest::qWait(50); // a late ContentReceived would show here
    QCOMPARE(content.count(), 0);
    QCOMPARE(errors.count(), 1);
}

void TestURLConnection::certificateValidation_data()
{
    QTest::addColumn<bool>("validate");
    QTest::addRow("validated: untrusted certificate fails") << true;
    QTest::addRow("validation switched off") << false;
}

void TestURLConnection::certificateValidation()
{
    QFETCH(bool, validate);
    FakeHttpServer server;
    QVERIFY(server.listenTls());
    server.enqueueReply(200, "secret reply");

    URLConnection connection;
    QVERIFY(connection.AllowCertificateValidation()); // on unless switched off
    connection.SetAllowCertificateValidation(validate);
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.Send("GET", server.baseUrl() + "/x", 5);

    if (validate) {
        QTRY_COMPARE(errors.count(), 1);
        QVERIFY2(errors.at(0).at(0).toString().contains("SSL", Qt::CaseInsensitive),
                 qPrintable(errors.at(0).at(0).toString()));
        QCOMPARE(content.count(), 0);
        QVERIFY(server.requests().isEmpty());
    } else {
        QTRY_COMPARE(content.count(), 1);
        QCOMPARE(content.at(0).at(2).toString(), QStringLiteral("secret reply"));
        QCOMPARE(errors.count(), 0);
    }
}

void TestURLConnection::refusesWhatCannotStart()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueNeverAnswer();

    URLConnection connection;
    QSignalSpy errors(&connection, &URLConnection::Error);
    for (const QString &url : {QString(), QStringLiteral("not a url"), QStringLiteral("ftp://127.0.0.1/x"),
                               QStringLiteral("/relative/path")})
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, connection.Send("GET", url, 5));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, connection.Send("", server.baseUrl(), 5));

    // A header value with a line break would write a header of its own.
    try {
        connection.RequestHeader("Authorization", "Bearer sk-secret\r\nX-Injected: 1");
        QFAIL("header with a line break accepted");
    } catch (const std::runtime_error &error) {
        QVERIFY(!QString::fromUtf8(error.what()).contains("sk-secret"));
    }
    QVERIFY(connection.RequestHeader("Authorization").isEmpty());

    connection.Send("GET", server.baseUrl() + "/x", 0);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, connection.Send("GET", server.baseUrl() + "/y", 0));
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(errors.count(), 0);
}

QTEST_GUILESS_MAIN(TestURLConnection)
#include "tst_urlconnection.moc"
