/*
 * Exercises URLConnection against a FakeHttpServer on the loopback address. Each test scripts the
 * server's replies, sends through a fresh connection, and watches the ContentReceived and Error
 * signals with QSignalSpy. ContentReceived carries the URL, the HTTP status and the body as its
 * first three arguments, and Error carries a message as its first. The checks cover what goes over
 * the wire, that every status counts as content, how bodies near the size cap and gzip bodies
 * arrive, the deadline, redirects, transport failures, TLS validation and input refused by
 * throwing. Each exchange is awaited with QTRY_* macros, which spin the event loop that the server
 * and the connection both run on.
 */
#include "desktop/net/URLConnection.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/Gzip.h"

#include <QSignalSpy>
#include <QTest>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <functional>
#include <stdexcept>

namespace {

// Reply header telling the client that the body is gzip-packed; the server sends body bytes
// unchanged, so tests pair it with data they have already packed.
const FakeHttpServer::Headers gzipped{{"Content-Encoding", "gzip"}};

// Bytes that gzip cannot make smaller, the same on every run.
QByteArray NoiseBytes(qsizetype size)
{
    // A fixed seed makes the sequence repeat on every run, so a failing case sees the same bytes
    // again.
    QRandomGenerator random(18);
    // Uninitialized skips filling, since the loop below overwrites every byte.
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    return bytes;
}

} // namespace

class TestURLConnection : public QObject
{
    Q_OBJECT

private slots:
    void sendsMethodHeadersAndBody();
    void contentGoesWithOneSendOnly();
    void everyStatusIsContent_data();
    void everyStatusIsContent();
    void asksForTheBodyAsItIs();
    void compressedBodyArrivesAsSent_data();
    void compressedBodyArrivesAsSent();
    void bodyAtTheCapArrives_data();
    void bodyAtTheCapArrives();
    void deadlineCoversTheWholeExchange_data();
    void deadlineCoversTheWholeExchange();
    void redirects_data();
    void redirects();
    void transportFailures_data();
    void transportFailures();
    void certificateValidation_data();
    void certificateValidation();
    void refusesWhatCannotStart();
};

// Checks one POST end to end. A header set twice under names that differ only in letter case goes
// out once, with the later value. The request content goes with its Content-Type exactly once. A
// non-ASCII string body is sent as UTF-8, so é becomes the two bytes C3 A9.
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
    // The third argument is the deadline, given here as a plain number and elsewhere as
    // std::chrono::milliseconds.
    connection.Send("POST", url, 5);
    // Send only starts the exchange; the connection stays busy until a signal ends it, which is
    // checked after the reply.
    QVERIFY(connection.IsBusy());

    QTRY_COMPARE(content.count(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!connection.IsBusy());
    QCOMPARE(content.at(0).at(0).toString(), url);
    QCOMPARE(content.at(0).at(1).toInt(), 200);
    QCOMPARE(content.at(0).at(2).toString(), QStringLiteral("{\"ok\":true}"));

    // The server records each request as parsed from the wire, so these checks see what the
    // connection actually wrote.
    const FakeHttpServer::Request request = server.requests().at(0);
    QCOMPARE(request.requestLine, QByteArray("POST /v1/things?x=1 HTTP/1.1"));
    QCOMPARE(request.header("X-First"), QByteArray("one"));
    QCOMPARE(request.headerCount("Authorization"), 1);
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer new"));
    QCOMPARE(request.headerCount("Content-Type"), 1);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.body, QByteArray("{\"text\":\"caf\xc3\xa9\"}"));
}

// Content set once goes with the next Send only, so the following GET carries neither a body nor a
// Content-Type; this also shows that one URLConnection can send again once the previous reply has
// arrived.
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
    for (int status : {200, 400, 401, 404, 422, 429, 500, 503})
        QTest::addRow("%d", status) << status;
}

// Error statuses such as 404 or 503 must arrive through ContentReceived with their status and
// body, not through Error.
void TestURLConnection::everyStatusIsContent()
{
    QFETCH(int, status);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QByteArray body = "{\"error\":{\"message\":\"m\"}}";
    server.enqueueReply(status, body);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.Send("GET", server.baseUrl() + "/x", 5);
    // Waiting on the sum of both spies ends the wait on whichever signal comes first; an
    // unexpected Error then has its message printed.
    QTRY_COMPARE(content.count() + errors.count(), 1);
    // value() rather than at() gives an empty message instead of indexing out of range when no
    // error came.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    QCOMPARE(content.at(0).at(1).toInt(), status);
    QCOMPARE(content.at(0).at(2).toString(), QString::fromUtf8(body));
}

// Without a header from the caller, the connection sends Accept-Encoding: identity, asking the
// server not to compress. A caller's own value replaces it rather than being added, so the header
// appears exactly once either way.
void TestURLConnection::asksForTheBodyAsItIs()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, "one");
    server.enqueueReply(200, "two");

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    connection.Send("GET", server.baseUrl() + "/x", 5);
    QTRY_COMPARE(content.count(), 1);
    connection.RequestHeader("accept-encoding", "gzip");
    connection.Send("GET", server.baseUrl() + "/y", 5);
    QTRY_COMPARE(content.count(), 2);

    QCOMPARE(server.requests().at(0).headerCount("Accept-Encoding"), 1);
    QCOMPARE(server.requests().at(0).header("Accept-Encoding"), QByteArray("identity"));
    // The caller's own goes as it is, alone.
    QCOMPARE(server.requests().at(1).headerCount("Accept-Encoding"), 1);
    QCOMPARE(server.requests().at(1).header("Accept-Encoding"), QByteArray("gzip"));
}

// A server that compresses all the same: the body arrives packed, as sent, for
// the caller to find unreadable; it is never unpacked, never empty.
void TestURLConnection::compressedBodyArrivesAsSent_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");           // as sent
    QTest::addColumn<QByteArray>("acceptEncoding"); // the caller's own, if any

    // One small packed JSON reply is reused across several statuses, to show that packed bytes
    // pass through for error statuses too.
    const QByteArray json = Gzip("{\"object\":\"list\",\"data\":[]}");
    for (int status : {200, 404, 422, 429})
        QTest::addRow("%d", status) << status << json << QByteArray();
    // Qt unpacks nothing either when the caller asks for gzip itself.
    QTest::addRow("200, caller asked for gzip") << 200 << json << QByteArray("gzip");
    // The packed data here unpacks to exactly the cap, and the next rows would unpack to many
    // times it; since nothing is unpacked, none of them may trip the size limit, which counts the
    // bytes received.
    QTest::addRow("unpacks to the cap") << 200 << Gzip(QByteArray(URLConnection::MaxBodyBytes, 'x')) << QByteArray();
    // About 50 KB that would unpack to 50 MB.
    QTest::addRow("unpacks far past the cap") << 200 << Gzip(QByteArray(50'000'000, 'x')) << QByteArray();
    QTest::addRow("429, unpacks far past the cap") << 429 << Gzip(QByteArray(50'000'000, 'x')) << QByteArray();
    // The first half of a gzip stream: unpacking it would fail, but here it must arrive as its
    // truncated bytes.
    QTest::addRow("damaged") << 200 << json.left(json.size() / 2) << QByteArray();
}

void TestURLConnection::compressedBodyArrivesAsSent()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, acceptEncoding);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(status, body, gzipped);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    if (!acceptEncoding.isEmpty())
        connection.RequestHeader("Accept-Encoding", QString::fromLatin1(acceptEncoding));
    connection.Send("GET", server.baseUrl() + "/x", 5);
    QTRY_COMPARE(content.count() + errors.count(), 1);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
    QCOMPARE(content.at(0).at(1).toInt(), status);
    // The expected value decodes the raw packed bytes as UTF-8, so a match means the body came
    // without unpacking; the non-empty check rules out a body lost along the way.
    QCOMPARE(content.at(0).at(2).toString(), QString::fromUtf8(body));
    QVERIFY(!content.at(0).at(2).toString().isEmpty());
}

void TestURLConnection::bodyAtTheCapArrives_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::addRow("declared length") << false;
    QTest::addRow("chunked") << true;
}

// A body of exactly MaxBodyBytes must pass both with its length declared up front and when it
// comes in chunks of unknown total, so the limit includes the cap itself.
void TestURLConnection::bodyAtTheCapArrives()
{
    QFETCH(bool, chunked);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QByteArray body(URLConnection::MaxBodyBytes, 'x');
    if (chunked)
        server.enqueueReply(200, body, {{"Transfer-Encoding", "chunked"}});
    else
        server.enqueueReply(200, body);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.Send("GET", server.baseUrl() + "/x", 5);
    QTRY_COMPARE(content.count() + errors.count(), 1);
    QCOMPARE(errors.count(), 0);
    // Only lengths are compared; the body is all 'x', one character per byte.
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

// With following off, the 302 itself is delivered as content and the server sees one request. With
// it on, the connection requests the Location and delivers the 200, making two requests in all.
void TestURLConnection::redirects()
{
    QFETCH(bool, follow);
    QFETCH(int, status);
    QFETCH(int, requestCount);
    FakeHttpServer server;
    QVERIFY(server.listen());
    // Location is absolute and points back at the same server, where the second queued reply
    // answers it.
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

// Each row holds a function that scripts the server before the send, a regular expression the
// Error message must match, and the deadline in milliseconds.
void TestURLConnection::transportFailures_data()
{
    QTest::addColumn<std::function<void(FakeHttpServer &)>>("script");
    QTest::addColumn<QString>("pattern"); // the message, as a regular expression
    QTest::addColumn<int>("timeoutMs");

    // Worded by Qt.
    QTest::addRow("connection refused") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        // Closing the listening socket makes the port refuse, so the connect itself fails.
        server.close();
    }) << QStringLiteral("(?i)refused") << 5000;
    QTest::addRow("closed without reply") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        // Qt sends a request once more when the first connection closes before any reply.
        server.enqueueClose();
        server.enqueueClose();
    }) << QStringLiteral("(?i)closed") << 5000;
    // Worded here: what went wrong first.
    QTest::addRow("no answer") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueNeverAnswer(); })
                               << QStringLiteral("^time-out: no full reply within 0\\.3 seconds$") << 300;
    // The headers declare the whole body's length, but only 10 bytes follow before the close; the
    // pattern demands some detail after the colon.
    QTest::addRow("body cut short") << std::function<void(FakeHttpServer &)>(
        [](FakeHttpServer &server) { server.enqueueCutShort(200, "{\"object\":\"chat.completion\"}", 10); })
                                    << QStringLiteral("^reply cut short: \\S") << 5000;
    // Shared by the three size rows; the message states the cap and nothing else.
    const QString tooLarge = QStringLiteral("^reply larger than 512 KiB$");
    QTest::addRow("declared body too large") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        // One byte over the cap, with the length declared in the header.
        server.enqueueReply(200, QByteArray(URLConnection::MaxBodyBytes + 1, 'x'));
    }) << tooLarge << 5000;
    QTest::addRow("streamed body too large") << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
        // The same size sent in 64 KiB chunks, so the total shows only while reading.
        server.enqueueReply(200, QByteArray(URLConnection::MaxBodyBytes + 1, 'x'), {{"Transfer-Encoding", "chunked"}});
    }) << tooLarge << 5000;
    // Packed, the cap holds for the bytes as sent.
    QTest::addRow("gzip body larger than the cap as sent")
        << std::function<void(FakeHttpServer &)>([](FakeHttpServer &server) {
               // Random bytes barely shrink under gzip, so the packed stream is still longer than
               // the cap and must be refused on the bytes as sent.
               server.enqueueReply(200, Gzip(NoiseBytes(URLConnection::MaxBodyBytes + 1024)), gzipped);
           })
        << tooLarge << 5000;
}

// Every failure must come as exactly one Error, later than the Send call and never followed by
// content. Its message must leave out the Authorization value, and the connection must no longer
// be busy.
void TestURLConnection::transportFailures()
{
    QFETCH(std::function<void(FakeHttpServer &)>, script);
    QFETCH(QString, pattern);
    QFETCH(int, timeoutMs);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QString url = server.baseUrl() + "/x";
    // Scripting runs after listen, so the refused row closes a port that was open and that the URL
    // above still names.
    script(server);

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    connection.RequestHeader("Authorization", "Bearer sk-secret-key");
    connection.Send("POST", url, std::chrono::milliseconds(timeoutMs));
    // Checked right after Send returns, before the event loop runs, so an Error emitted inside the
    // call would show here.
    QCOMPARE(errors.count(), 0); // never inside the call

    QTRY_COMPARE(errors.count() + content.count(), 1);
    QVERIFY2(content.isEmpty(),
             qPrintable(QStringLiteral("delivered as content with status %1").arg(content.value(0).value(1).toInt())));
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(QRegularExpression(pattern).match(message).hasMatch(), qPrintable(message));
    QVERIFY(!message.contains("sk-secret-key"));
    QVERIFY(!connection.IsBusy());
    // qWait runs the event loop, so a late signal from the failed reply would reach the counts
    // below.
    QTest::qWait(50); // a late ContentReceived would show here
    QCOMPARE(content.count(), 0);
    QCOMPARE(errors.count(), 1);
}

// Bytes arriving steadily must not extend the deadline: it runs from Send to the complete reply,
// not from one read to the next.
void TestURLConnection::deadlineCoversTheWholeExchange_data()
{
    QTest::addColumn<int>("byteIntervalMs"); // the server sends one byte of the body this often
    QTest::addColumn<bool>("inTime");
    // 40 bytes over 4 s: bytes keep coming, but the reply is not complete at 2 s.
    QTest::addRow("dripped past the deadline") << 100 << false;
    // 40 bytes over 1 s.
    QTest::addRow("dripped within the deadline") << 25 << true;
}

void TestURLConnection::deadlineCoversTheWholeExchange()
{
    QFETCH(int, byteIntervalMs);
    QFETCH(bool, inTime);
    constexpr std::chrono::milliseconds deadline(2000);
    const QByteArray body = "{\"object\":\"list\",\"data\":[\"a\",\"b\"],\"x\":1}";
    // The row comments count on exactly 40 bytes; this keeps that count true if the body is
    // edited.
    QCOMPARE(body.size(), 40);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueDrip(200, body, byteIntervalMs);
    // Answers the follow-up request at the end, whichever way the drip went.
    server.enqueueReply(200, "next");

    URLConnection connection;
    QSignalSpy content(&connection, &URLConnection::ContentReceived);
    QSignalSpy errors(&connection, &URLConnection::Error);
    QElapsedTimer clock;
    clock.start();
    connection.Send("GET", server.baseUrl() + "/x", deadline);
    // The 10 s wait leaves room past the 2 s deadline plus the lateness margin checked below.
    QTRY_COMPARE_WITH_TIMEOUT(content.count() + errors.count(), 1, 10000);
    const qint64 elapsed = clock.elapsed();

    if (inTime) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(0).toString()));
        QCOMPARE(content.at(0).at(2).toString(), QString::fromUtf8(body));
        QVERIFY(elapsed < deadline.count());
        // Over, the exchange has no deadline left to fire.
        QTest::qWait(int(deadline.count() - elapsed + 300));
        QCOMPARE(errors.count(), 0);
    } else {
        QVERIFY2(content.isEmpty(), "the dripped reply was delivered");
        // The message gives the deadline in seconds: 2000 ms reads as 2, and in the no-answer row
        // 300 ms reads as 0.3.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("time-out: no full reply within 2 seconds"));
        // The Error may come at most 50 ms early and less than 1.5 s late, allowing for timer and
        // scheduling slack.
        QVERIFY2(elapsed >= deadline.count() - 50 && elapsed < deadline.count() + 1500,
                 qPrintable(QString::number(elapsed)));
        QVERIFY(!connection.IsBusy());
        QTest::qWait(500); // the aborted reply raises nothing more
        QCOMPARE(errors.count(), 1);
        QCOMPARE(content.count(), 0);
    }

    // The connection is ready for the next request.
    connection.Send("GET", server.baseUrl() + "/y", deadline);
    // Two in all, the first exchange's signal plus this one, so the second send must succeed
    // whatever happened to the first.
    QTRY_COMPARE(content.count() + errors.count(), 2);
    QCOMPARE(content.last().at(2).toString(), QStringLiteral("next"));
}

void TestURLConnection::certificateValidation_data()
{
    QTest::addColumn<bool>("validate");
    QTest::addRow("validated: untrusted certificate fails") << true;
    QTest::addRow("validation switched off") << false;
}

// The server presents a self-signed certificate. With validation on, the handshake must fail with
// an Error naming the reason; with validation off, the reply arrives.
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
        const QString message = errors.at(0).at(0).toString();
        QVERIFY2(message.startsWith("server certificate rejected: ") && message.contains("self-signed"),
                 qPrintable(message));
        QCOMPARE(content.count(), 0);
        // An empty request list shows that no HTTP request was read over the rejected connection.
        QVERIFY(server.requests().isEmpty());
    } else {
        QTRY_COMPARE(content.count(), 1);
        QCOMPARE(content.at(0).at(2).toString(), QStringLiteral("secret reply"));
        QCOMPARE(errors.count(), 0);
    }
}

// Bad input must throw std::runtime_error from the call itself rather than emit Error. This covers
// empty, malformed, non-HTTP and relative URLs, an empty method, a header value with a line break,
// and a Send while an exchange is still running.
void TestURLConnection::refusesWhatCannotStart()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    // The first valid send below must stay in progress, so its reply never comes.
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
        // The thrown message must not repeat the rejected value.
        QVERIFY(!QString::fromUtf8(error.what()).contains("sk-secret"));
    }
    // The refused header leaves no trace: the one-argument form returns nothing for that name
    // afterwards.
    QVERIFY(connection.RequestHeader("Authorization").isEmpty());

    // This send goes out and stays busy, since the server holds it unanswered.
    connection.Send("GET", server.baseUrl() + "/x", 0);
    // A second Send while busy throws and writes nothing, as the single recorded request confirms.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, connection.Send("GET", server.baseUrl() + "/y", 0));
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().size(), 1);
    // None of the refusals above emitted Error; each was reported only by throwing.
    QCOMPARE(errors.count(), 0);
}

QTEST_GUILESS_MAIN(TestURLConnection)
#include "tst_urlconnection.moc"
