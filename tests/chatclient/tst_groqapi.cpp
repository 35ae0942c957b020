/*
 * Drives the GroqAPI chat client against FakeHttpServer, a local server that records each request
 * and plays back queued replies. Each test sets up a client, adds messages, starts a request and
 * waits with QSignalSpy for one outcome. The outcome is ResponseReceived with a reply kind and
 * parsed data, ErrorReceived with URL, HTTP status and raw body, or the inherited
 * URLConnection::Error for transport failures. Signals come later from the event loop, never
 * inside the sending call, hence QTRY_COMPARE and waitForRequests. Requests that cannot be started
 * throw std::runtime_error instead.
 */
#include "chatclient/GroqAPI.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/Gzip.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

using Message = QPair<QString, QString>; // role, content

// A well-formed chat completion; tests with memory on expect its assistant content "Hello!" to
// join the conversation.
const QByteArray chatReply = R"({"id":"c1","object":"chat.completion","choices":[{"index":0,)"
                             R"("message":{"role":"assistant","content":"Hello!"},"finish_reason":"stop"}],)"
                             R"("usage":{"total_tokens":12}})";

std::unique_ptr<GroqAPI> clientFor(const FakeHttpServer &server)
{
    // Every client uses the same fixed key, so tests can check the Authorization header and search
    // transport messages for it.
    auto client = std::make_unique<GroqAPI>();
    client->SetBaseURL(server.baseUrl());
    client->SetAPIKey("gsk_test_key");
    return client;
}

// The "messages" member of a recorded chat request, as compact text.
QString sentMessages(const FakeHttpServer::Request &request)
{
    // Parses the recorded JSON body and reserialises only its messages array, so tests compare the
    // conversation without depending on the other fields.
    return JSONItem(QString::fromUtf8(request.body)).Value("messages").value<JSONItem>().ToString();
}

} // namespace

class TestGroqAPI : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndSettingsByName();
    void chatRequestOnTheWire_data();
    void chatRequestOnTheWire();
    void modelListRequest();
    void addMessageRules_data();
    void addMessageRules();
    void chatCompletionExtendsConversation();
    void errorReplies_data();
    void errorReplies();
    void compressedReplyIsAnError_data();
    void compressedReplyIsAnError();
    void handlerJSONExceptionBecomesError();
    void transportFailuresRaiseNeitherEvent_data();
    void transportFailuresRaiseNeitherEvent();
    void retryFromInsideResponseHandler();
    void untrustedCertificateFails();
    void requestThatCannotStartThrows();
};

void TestGroqAPI::defaultsAndSettingsByName()
{
    GroqAPI client;
    QCOMPARE(client.APIKey(), QString());
    QCOMPARE(client.SystemMessage(), QString());
    QCOMPARE(client.Memory(), false);
    // These defaults are what the class-defaults row below sees on the wire: max_tokens 1024,
    // temperature and top_p 1.0 and a null stop.
    QCOMPARE(client.MaxTokens(), 1024);
    QCOMPARE(client.Temperature(), 1.0);
    QVERIFY(!client.Stop().isValid());
    QVERIFY(client.AllowCertificateValidation());
    // Only the class default is checked here; clientFor replaces the base URL and key for every
    // other test.
    QCOMPARE(client.BaseURL(), QStringLiteral("https://api.groq.com"));
    QCOMPARE(client.RequestTimeout(), 60s);

    // A window applies its design-time settings by property name.
    const QList<QPair<const char *, QVariant>> settings = {
        {"FollowRedirects", false},
        {"APIKey", QStringLiteral("k")},
        {"Model", QStringLiteral("openai/gpt-oss-120b")},
        {"SystemMessage", QStringLiteral("s")},
        {"Memory", true},
        {"MaxTokens", 2048},
        {"Temperature", 0.8},
        {"TopP", 0.9},
        {"max_context_tokens", 8192},
        {"AllowCertificateValidation", false},
    };
    for (const auto &setting : settings) {
        // QObject::setProperty returns true only for a declared property, so each name, including
        // the snake-case max_context_tokens, must be a real property; reading it back must give
        // the value that was set.
        QVERIFY2(client.setProperty(setting.first, setting.second), setting.first);
        QCOMPARE(client.property(setting.first), setting.second);
    }
    QCOMPARE(client.MaxTokens(), 2048);
    QCOMPARE(client.MaxContextTokens(), 8192);
    QVERIFY(!client.FollowRedirects());
}

void TestGroqAPI::chatRequestOnTheWire_data()
{
    QTest::addColumn<bool>("configure");
    QTest::addColumn<QByteArray>("body");
    // The body is compared byte for byte, so member order and number formatting, such as 1.0
    // rather than 1, are checked too; with no system message set none is sent, and the model is an
    // empty string.
    QTest::addRow("class defaults")
        << false
        << QByteArray(R"({"messages":[{"role":"user","content":"Hi"}],"model":"","temperature":1.0,)"
                      R"("max_tokens":1024,"top_p":1.0,"stop":null})");
    QTest::addRow("window settings")
        << true
        << QByteArray(R"({"messages":[{"role":"system","content":"Be brief."},{"role":"user","content":"Hi"}],)"
                      R"("model":"openai/gpt-oss-120b","temperature":0.7,"max_tokens":512,"top_p":0.95,"stop":null})");
}

void TestGroqAPI::chatRequestOnTheWire()
{
    QFETCH(bool, configure);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, chatReply);
    auto client = clientFor(server);
    if (configure) {
        client->SetModel("openai/gpt-oss-120b");
        client->SetSystemMessage("Be brief.");
        client->SetTemperature(0.7);
        client->SetMaxTokens(512);
        client->SetTopP(0.95);
    }
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();
    // The send returns before the request goes out, so the test waits for the server to record it.
    QVERIFY(server.waitForRequests(1));

    const FakeHttpServer::Request request = server.requests().at(0);
    // The chat endpoint path is appended to the base URL.
    QCOMPARE(request.requestLine, QByteArray("POST /openai/v1/chat/completions HTTP/1.1"));
    // A count of one for each header checks it is not sent twice.
    QCOMPARE(request.headerCount("Content-Type"), 1);
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.headerCount("Authorization"), 1);
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_test_key"));
    QCOMPARE(request.body, body);
}

void TestGroqAPI::modelListRequest()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, R"({"object":"list","data":[{"id":"m1","object":"model"},{"id":"m2","object":"model"}]})");
    auto client = clientFor(server);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    client->GetAvailableModels();
    QTRY_COMPARE(responses.count(), 1);

    const FakeHttpServer::Request request = server.requests().at(0);
    QCOMPARE(request.requestLine, QByteArray("GET /openai/v1/models HTTP/1.1"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_test_key"));
    QVERIFY(request.body.isEmpty());

    QCOMPARE(responses.at(0).at(0).value<GroqAPI *>(), client.get());
    // The kind "available.models" comes with the data array alone, not the whole list object.
    QCOMPARE(responses.at(0).at(1).toString(), QStringLiteral("available.models"));
    const JSONItem models = responses.at(0).at(2).value<JSONItem>();
    QVERIFY(models.IsArray());
    QCOMPARE(models.ToString(), QStringLiteral(R"([{"id":"m1","object":"model"},{"id":"m2","object":"model"}])"));
}

void TestGroqAPI::addMessageRules_data()
{
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("systemMessage");
    QTest::addColumn<QList<Message>>("added");
    QTest::addColumn<QString>("messages");

    // Without memory, each accepted AddMessage starts over from the system message: "first" is
    // dropped and only "second" follows "S".
    QTest::addRow("without memory each message restarts the conversation")
        << false << "S" << QList<Message>{{"user", "first"}, {"assistant", "second"}}
        << R"([{"role":"system","content":"S"},{"role":"assistant","content":"second"}])";
    // A system message of only whitespace is not sent at all, while a padded non-blank one is sent
    // unchanged.
    QTest::addRow("blank system message is left out")
        << false << " \t\n"
        << QList<Message>{{"user", "only"}} << R"([{"role":"user","content":"only"}])";
    QTest::addRow("system message and content go unchanged")
        << false << " S " << QList<Message>{{"user", "  padded\nline  "}}
        << R"([{"role":"system","content":" S "},{"role":"user","content":"  padded\nline  "}])";
    // The role is matched without regard to case but sent exactly as given.
    QTest::addRow("role letter case ignored, kept as given")
        << false << "" << QList<Message>{{"USER", "a"}} << R"([{"role":"USER","content":"a"}])";
    // Rejected messages (an unknown role, an empty role or one with a leading space) neither
    // appear nor restart the conversation, unlike an accepted message in the first row.
    QTest::addRow("wrong role ignored, conversation kept")
        << false << "S" << QList<Message>{{"user", "kept"}, {"tool", "x"}, {"", "x"}, {" user", "x"}}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"kept"}])";
    // Content of only whitespace is rejected the same way, so "kept" survives.
    QTest::addRow("blank content ignored, conversation kept")
        << false << "S" << QList<Message>{{"user", "kept"}, {"user", " \r\n\t"}, {"assistant", ""}}
        << R"([{"role":"system","content":"S"},{"role":"user","content":"kept"}])";
    // With memory on, the added system message is sent and the configured "S" does not appear.
    QTest::addRow("memory keeps every message")
        << true << "S" << QList<Message>{{"system", "own"}, {"user", "a"}, {"assistant", "b"}}
        << R"([{"role":"system","content":"own"},{"role":"user","content":"a"},{"role":"assistant","content":"b"}])";
}

void TestGroqAPI::addMessageRules()
{
    QFETCH(bool, memory);
    QFETCH(QString, systemMessage);
    QFETCH(QList<Message>, added);
    QFETCH(QString, messages);
    FakeHttpServer server;
    QVERIFY(server.listen());
    auto client = clientFor(server);
    client->SetMemory(memory);
    client->SetSystemMessage(systemMessage);
    for (const Message &message : added)
        client->AddMessage(message.first, message.second);
    // No reply is queued, so only what reaches the server is checked.
    client->SendChatCompletionRequest();
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(sentMessages(server.requests().at(0)), messages);
}

void TestGroqAPI::chatCompletionExtendsConversation()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, chatReply);
    server.enqueueReply(200, chatReply);
    auto client = clientFor(server);
    client->SetMemory(true);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();
    QCOMPARE(responses.count(), 0); // never inside the call
    QTRY_COMPARE(responses.count(), 1);
    QCOMPARE(errors.count(), 0);

    // With memory on, the data of a chat completion is the whole conversation including the
    // assistant's reply, not the raw reply body.
    const QString conversation = R"([{"role":"user","content":"Hi"},{"role":"assistant","content":"Hello!"}])";
    QCOMPARE(responses.at(0).at(0).value<GroqAPI *>(), client.get());
    QCOMPARE(responses.at(0).at(1).toString(), QStringLiteral("chat.completion"));
    QCOMPARE(responses.at(0).at(2).value<JSONItem>().ToString(), conversation);

    // The answer is part of what the next request sends.
    client->AddMessage("user", "More");
    client->SendChatCompletionRequest();
    QVERIFY(server.waitForRequests(2));
    QCOMPARE(
        sentMessages(server.requests().at(1)),
        R"([{"role":"user","content":"Hi"},{"role":"assistant","content":"Hello!"},{"role":"user","content":"More"}])");
}

void TestGroqAPI::errorReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("location");

    // Every row must end in ErrorReceived: non-2xx statuses, a redirect that is not followed, and
    // 200 replies that are not JSON, not an object, of unknown or missing kind, or lacking the
    // choices, message object or data their kind needs.
    QTest::addRow("401 bad key") << 401 << QByteArray(R"({"error":{"message":"Invalid API Key"}})") << QByteArray();
    QTest::addRow("429") << 429 << QByteArray(R"({"error":{"message":"Rate limit"}})") << QByteArray();
    QTest::addRow("500 plain text") << 500 << QByteArray("oops") << QByteArray();
    QTest::addRow("redirect not followed") << 301 << QByteArray() << QByteArray("http://127.0.0.1:1/elsewhere");
    QTest::addRow("200 not JSON") << 200 << QByteArray("<html>busy</html>") << QByteArray();
    QTest::addRow("200 empty") << 200 << QByteArray() << QByteArray();
    QTest::addRow("200 array") << 200 << QByteArray(R"([{"object":"list","data":[]}])") << QByteArray();
    QTest::addRow("200 unknown kind") << 200 << QByteArray(R"({"object":"error"})") << QByteArray();
    QTest::addRow("200 no kind") << 200 << QByteArray(R"({"choices":[]})") << QByteArray();
    QTest::addRow("200 no choices") << 200 << QByteArray(R"({"object":"chat.completion"})") << QByteArray();
    QTest::addRow("200 empty choices") << 200 << QByteArray(R"({"object":"chat.completion","choices":[]})")
                                       << QByteArray();
    QTest::addRow("200 message not an object")
        << 200 << QByteArray(R"({"object":"chat.completion","choices":[{"message":"Hello"}]})") << QByteArray();
    QTest::addRow("200 list without data") << 200 << QByteArray(R"({"object":"list"})") << QByteArray();
}

void TestGroqAPI::errorReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, location);
    FakeHttpServer server;
    QVERIFY(server.listen());
    FakeHttpServer::Headers headers;
    if (!location.isEmpty())
        headers.append({"Location", location});
    server.enqueueReply(status, body, headers);
    auto client = clientFor(server);
    // With redirects off, the 301 itself is what the error reports.
    client->SetFollowRedirects(false);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    QSignalSpy transport(client.get(), &URLConnection::Error);
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<GroqAPI *>(), client.get());
    // The error carries the request's full URL, the status and the body as text; the single
    // recorded request shows no retry and no redirect was made.
    QCOMPARE(errors.at(0).at(1).toString(), server.baseUrl() + "/openai/v1/chat/completions");
    QCOMPARE(errors.at(0).at(2).toInt(), status);
    QCOMPARE(errors.at(0).at(3).toString(), QString::fromUtf8(body));
    QCOMPARE(responses.count(), 0);
    QCOMPARE(transport.count(), 0);
    QCOMPARE(server.requests().size(), 1);
}

void TestGroqAPI::compressedReplyIsAnError_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body"); // before packing
    QTest::addRow("200") << 200 << chatReply;
    QTest::addRow("429") << 429 << QByteArray(R"({"error":{"message":"Rate limit"}})");
}

// Compressed though not asked for, a reply is handed over packed: the answer is
// not readable, whatever it says inside.
void TestGroqAPI::compressedReplyIsAnError()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    FakeHttpServer server;
    QVERIFY(server.listen());
    const QByteArray packed = Gzip(body);
    // The gzip header is sent for both rows; the 200 row shows that a successful status does not
    // rescue a body that cannot be parsed.
    server.enqueueReply(status, packed, {{"Content-Encoding", "gzip"}});
    auto client = clientFor(server);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    QSignalSpy transport(client.get(), &URLConnection::Error);
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    // Waiting on the sum of all three spies ends at the first signal of any kind, so the checks
    // below catch a stray response or transport failure as well as a missing error.
    QTRY_COMPARE(errors.count() + responses.count() + transport.count(), 1);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(2).toInt(), status);
    QCOMPARE(errors.at(0).at(3).toString(), QString::fromUtf8(packed));
}

void TestGroqAPI::handlerJSONExceptionBecomesError()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, chatReply);
    auto client = clientFor(server);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    connect(client.get(), &GroqAPI::ResponseReceived, this, [](GroqAPI *, const QString &, const JSONItem &data) {
        // Looking up a member the first message lacks fails inside the handler; the client turns
        // that failure into ErrorReceived carrying the 200 status and the original body.
        data.ValueAt(0).value<JSONItem>().Value("missing");
    });
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(2).toInt(), 200);
    QCOMPARE(errors.at(0).at(3).toString(), QString::fromUtf8(chatReply));
}

void TestGroqAPI::transportFailuresRaiseNeitherEvent_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("messagePart");
    QTest::addRow("connection refused") << true << "refused";
    // The 300 ms timeout set below appears in the message as 0.3 seconds.
    QTest::addRow("time-out") << false << "time-out: no full reply within 0.3 seconds";
}

void TestGroqAPI::transportFailuresRaiseNeitherEvent()
{
    QFETCH(bool, refuse);
    QFETCH(QString, messagePart);
    FakeHttpServer server;
    QVERIFY(server.listen());
    // Closing the listener makes the connection refused; otherwise the server accepts and never
    // answers, so the 300 ms timeout ends the request.
    if (refuse)
        server.close();
    else
        server.enqueueNeverAnswer();
    auto client = clientFor(server);
    client->SetRequestTimeout(300ms);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    QSignalSpy transport(client.get(), &URLConnection::Error);
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    QTRY_COMPARE(transport.count(), 1);
    const QString message = transport.at(0).at(0).toString();
    QVERIFY2(message.contains(messagePart, Qt::CaseInsensitive), qPrintable(message));
    // Transport messages must not carry the API key.
    QVERIFY(!message.contains("gsk_test_key"));
    QCOMPARE(responses.count(), 0);
    QCOMPARE(errors.count(), 0);
}

void TestGroqAPI::retryFromInsideResponseHandler()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueReply(200, chatReply);
    server.enqueueReply(
        200, R"({"object":"chat.completion","choices":[{"message":{"role":"assistant","content":"Second"}}]})");
    auto client = clientFor(server);
    client->SetSystemMessage("S");
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    int handled = 0;
    int seenInsideRetry = -1;
    connect(client.get(), &GroqAPI::ResponseReceived, this,
            [&](GroqAPI *sender, const QString &, const JSONItem &data) {
                // The counter lets only the first response retry, so the second handler call does
                // nothing.
                if (++handled > 1)
                    return;
                sender->SetTemperature(0.2);
                // Memory is off by default, so this message restarts the conversation; the retry
                // sends only "S" and "Try again", with the temperature set just before.
                sender->AddMessage("user", "Try again");
                sender->SendChatCompletionRequest();
                // Were the retry's answer delivered inside the send, the handler would re-enter,
                // raise handled to 2 and return, and this line would then record 2.
                seenInsideRetry = handled;
                // The conversation handed out is not changed by the retry.
                QCOMPARE(data.Count(), 3);
            });
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    QTRY_COMPARE(responses.count(), 2);
    QCOMPARE(seenInsideRetry, 1); // the retry's answer did not arrive inside its send
    QCOMPARE(server.requests().size(), 2);
    const QByteArray retry = server.requests().at(1).body;
    QCOMPARE(sentMessages(server.requests().at(1)),
             R"([{"role":"system","content":"S"},{"role":"user","content":"Try again"}])");
    QVERIFY(retry.contains(R"("temperature":0.2)"));
    QCOMPARE(responses.at(1).at(2).value<JSONItem>().ToString(),
             R"([{"role":"system","content":"S"},{"role":"user","content":"Try again"},)"
             R"({"role":"assistant","content":"Second"}])");
}

void TestGroqAPI::untrustedCertificateFails()
{
    FakeHttpServer server;
    // With certificate validation on by default, the fake server's certificate is rejected during
    // the handshake.
    QVERIFY(server.listenTls());
    server.enqueueReply(200, chatReply);
    auto client = clientFor(server);
    QSignalSpy responses(client.get(), &GroqAPI::ResponseReceived);
    QSignalSpy errors(client.get(), &GroqAPI::ErrorReceived);
    QSignalSpy transport(client.get(), &URLConnection::Error);
    client->AddMessage("user", "Hi");
    client->SendChatCompletionRequest();

    QTRY_COMPARE(transport.count(), 1);
    const QString message = transport.at(0).at(0).toString();
    QVERIFY2(message.startsWith("server certificate rejected: "), qPrintable(message));
    QVERIFY(!message.contains("gsk_test_key"));
    QCOMPARE(responses.count(), 0);
    QCOMPARE(errors.count(), 0);
    QVERIFY(server.requests().isEmpty()); // the key never left the client
}

void TestGroqAPI::requestThatCannotStartThrows()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.enqueueNeverAnswer();
    auto client = clientFor(server);
    client->AddMessage("user", "Hi");

    // A base URL with no host fails before any connection, synchronously, as a thrown
    // std::runtime_error.
    client->SetBaseURL("no host here");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, client->SendChatCompletionRequest());
    client->SetBaseURL(server.baseUrl());

    // A key holding CR LF would add a second header line; the client refuses to send it, and the
    // exception text must not repeat the key.
    client->SetAPIKey("gsk_line\r\nX-Evil: 1");
    try {
        client->GetAvailableModels();
        QFAIL("a key with a line break was sent");
    } catch (const std::runtime_error &error) {
        QVERIFY(!QString::fromUtf8(error.what()).contains("gsk_line"));
    }

    client->SetAPIKey("gsk_test_key");
    // The first send stays pending because the server never answers; a second send while it is
    // open throws, and only one request reaches the server.
    client->SendChatCompletionRequest();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, client->SendChatCompletionRequest());
    QVERIFY(server.waitForRequests(1));
    QCOMPARE(server.requests().size(), 1);
}

QTEST_GUILESS_MAIN(TestGroqAPI)
#include "tst_groqapi.moc"
