// The AI generation on the real main window against a local fake chat service:
// success, retries with their reasons, giving up, service errors, refusals and
// requests that never get a reply.

#include "chatclient/GroqAPI.h"
#include "desktop/files/FolderItem.h"
#include "desktop/json/JSONItem.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/FakeHttpServer.h"
#include "ui/mainwindow/winMain.h"

#include <QtTest>

#include <memory>

namespace {

// Drives the real winMain AI generation end to end: each test fills the clip fields, queues canned
// replies on a FakeHttpServer that the window's Groq client is pointed at, clicks the AI button
// and waits with QTRY until the status line shows an outcome. The helpers in the anonymous
// namespace build answer objects and chat-completion replies with JSONItem, and read back the
// messages each recorded request carried. init gives each test a fresh server and window with a
// cached key, and records the status line as each request arrives so the retry sequence can be
// compared. Message box texts land in mMessages through the handler installed once in
// initTestCase, and VerifyIdle is the shared check that a generation has fully ended.
const QString kHook = QStringLiteral("Ride the neon wave tonight");
// Matches the success status with any timestamp in year-month-day hour:minute:second form, so the
// tests need not know the clock.
const QString kReadyPattern = QStringLiteral(R"(^AI tags ready \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)");
// Start of the line a retry prompt adds with the previous rejection reason; tests check it is
// absent from first requests and present, followed by the reason, on retries.
const QString kNotePrefix = QStringLiteral("The previous response failed validation: ");

// Fills the pattern's %1 with 1 through count, so Numbered("#Neon%1", 3) gives #Neon1, #Neon2,
// #Neon3; a count of zero or less gives an empty list.
QStringList Numbered(const QString &pattern, int count)
{
    QStringList values;
    for (int i = 1; i <= count; ++i)
        values << pattern.arg(i);
    return values;
}

// Wraps the strings as a JSON array, keeping their order.
JSONItem ArrayOf(const QStringList &values)
{
    JSONItem array;
    for (const QString &value : values)
        array.Add(value);
    return array;
}

// An answer object with `hashtags` hashtags and `phrases` tag phrases.
QString Answer(int hashtags = 14, int phrases = 15)
{
    JSONItem answer;
    answer.SetValue("hook", kHook);
    // Tags are numbered from 1, so Answer() yields #Neon1 to #Neon14 and 15 phrases; the default
    // counts form an answer the tests expect to pass, while Answer(13, 15) and Answer(14, 29) are
    // expected to be rejected.
    answer.SetValue("tiktok", QVariant::fromValue(ArrayOf(Numbered("#Neon%1", hashtags))));
    answer.SetValue("youtube", QVariant::fromValue(ArrayOf(Numbered("neon phrase %1", phrases))));
    return answer.ToString();
}

// A chat-completion reply whose assistant message holds `content` (and `reasoning`).
QByteArray ChatReply(const QVariant &content, const QVariant &reasoning = QVariant())
{
    JSONItem message;
    message.SetValue("role", "assistant");
    // Passing QVariant() as content gives a null content value, which the "null content" row
    // relies on.
    message.SetValue("content", content);
    // The reasoning key is only written when a value is given, so ordinary replies carry no
    // reasoning field at all.
    if (reasoning.isValid())
        message.SetValue("reasoning", reasoning);
    JSONItem choice;
    choice.SetValue("index", 0);
    choice.SetValue("message", QVariant::fromValue(message));
    JSONItem reply;
    // Together these build {"object":"chat.completion","choices":[{"index":0,"message":{...}}]},
    // the shape the client reads the assistant message from.
    reply.SetValue("object", "chat.completion");
    JSONItem choices;
    choices.Add(QVariant::fromValue(choice));
    reply.SetValue("choices", QVariant::fromValue(choices));
    return reply.ToString().toUtf8();
}

// The messages a recorded request carried.
JSONItem MessagesOf(const FakeHttpServer::Request &request)
{
    // Parses the raw request body and takes its messages array; index 0 is the system message and
    // index 1 the prompt, as validFirstAnswerFillsBothAreas checks.
    return JSONItem(QString::fromUtf8(request.body)).Value("messages").value<JSONItem>();
}

QString PromptOf(const FakeHttpServer::Request &request)
{
    return MessagesOf(request).ChildAt(1).Value("content").toString();
}

} // namespace

// QtTest runs these slots in declaration order with init before and cleanup after each one, and
// each _data slot supplies the rows for the slot of the same name.
class TestWinMainAIGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void validFirstAnswerFillsBothAreas();
    void answerInReasoningWhenContentIsBlank();
    void invalidAnswerIsRetriedWithItsReason_data();
    void invalidAnswerIsRetriedWithItsReason();
    void givesUpAfterThreeRetries();
    void retryRefusedWhenInputWasCleared();
    void freshRequestResetsTheRetries();
    void serviceErrorsEndTheGeneration_data();
    void serviceErrorsEndTheGeneration();
    void noReplyEndsTheGeneration_data();
    void noReplyEndsTheGeneration();
    void requestThatCannotStart();
    void refusals_data();
    void refusals();
    void keyFileThatIsNotTextIsNoKey_data();
    void keyFileThatIsNotTextIsNoKey();
    void modelListReply();
    void everyGenerationEndsIdle_data();
    void everyGenerationEndsIdle();

private:
    void FillClip();
    void PressAI();
    void VerifyIdle();

    // Both are recreated for each test by init and released by cleanup.
    std::unique_ptr<winMain> mWindow;
    std::unique_ptr<FakeHttpServer> mServer;
    // An empty folder given to the window as the key-file location, so no key is read from disk
    // unless a test points elsewhere.
    QTemporaryDir mNoKeyFolder;
    // Texts of every message box raised, in order, as collected by the handler from initTestCase;
    // cleared before each test.
    QStringList mMessages;
    QStringList mStatusAtRequest; // the status line as each request arrived
};

void TestWinMainAIGeneration::initTestCase()
{
    QVERIFY(mNoKeyFolder.isValid());
    // Removes the environment key so only the cached key, the client's key or the key file can
    // supply one.
    qunsetenv("GROQ_API_KEY");
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));
    // The handler stays installed for the whole run and captures this; the list it fills is
    // cleared in init.
    MessageBox::SetTestHandler([this](const QString &text) { mMessages << text; });
}

void TestWinMainAIGeneration::init()
{
    mMessages.clear();
    mStatusAtRequest.clear();
    mServer = std::make_unique<FakeHttpServer>();
    QVERIFY(mServer->listen());
    mWindow = std::make_unique<winMain>();
    // With delete-on-close off, closing the window cannot delete it behind the unique_ptr, which
    // stays its only owner.
    mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    // A cached key lets requests go out without any key file; refusals and the key-file test clear
    // it to reach the no-key path.
    mWindow->mCachedGroqKey = QStringLiteral("gsk_test_key");
    // Points the client at the fake server, so every request of the test is recorded in
    // mServer->requests().
    mWindow->Groq()->SetBaseURL(mServer->baseUrl());
    // Connected before any press, so mStatusAtRequest gets one entry per request in arrival order.
    connect(mServer.get(), &FakeHttpServer::requestReceived, this,
            [this] { mStatusAtRequest << mWindow->lblStatus()->text(); });
}

void TestWinMainAIGeneration::cleanup()
{
    // The window, whose client talks to the server, is destroyed before the server.
    mWindow.reset();
    mServer.reset();
}

void TestWinMainAIGeneration::FillClip()
{
    // Non-empty title, description and keywords give the generation its input; the refusal tests
    // skip this to reach the no-input message.
    mWindow->txtTitle()->setText("Neon Nights");
    mWindow->txtDescription()->setPlainText("A synthwave ride\nthrough the city.");
    mWindow->txtKeywords()->setPlainText("retro, night drive");
}

void TestWinMainAIGeneration::PressAI()
{
    // A real mouse click, so the button has to be enabled for the generation to start.
    QTest::mouseClick(mWindow->btnGenerateAI(), Qt::LeftButton);
}

// The generation is over: nothing awaited, both generate buttons usable.
void TestWinMainAIGeneration::VerifyIdle()
{
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(mWindow->btnGenerateAI()->isEnabled());
    QVERIFY(mWindow->btnGenerateQuick()->isEnabled());
    QVERIFY(!mWindow->Groq()->IsBusy());
}

void TestWinMainAIGeneration::validFirstAnswerFillsBothAreas()
{
    FillClip();
    // With hooks on, the prompt is expected to ask for "hook-style hashtags", checked at the end.
    mWindow->chkIncludeHooks()->SetValue(true);
    // The answer sits in a fenced json block between prose, so the window has to find the object
    // inside surrounding text.
    mServer->enqueueReply(200, ChatReply("Here you go:\n```json\n" + Answer() + "\n```\nEnjoy!"));
    PressAI();

    // Checked straight after the click, before any reply is handled: the status, the awaiting flag
    // and both disabled buttons show the in-flight state.
    QCOMPARE(mWindow->lblStatus()->text(), QString("Requesting AI inspiration..."));
    QVERIFY(mWindow->mAwaitingAI);
    QVERIFY(!mWindow->btnGenerateAI()->isEnabled());
    QVERIFY(!mWindow->btnGenerateQuick()->isEnabled());

    QTRY_VERIFY(QRegularExpression(kReadyPattern).match(mWindow->lblStatus()->text()).hasMatch());
    VerifyIdle();
    // Each area holds the hook, a blank line, then the tags: hashtags joined by spaces, YouTube
    // phrases by a comma and a space.
    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText(), kHook + "\n\n" + Numbered("#Neon%1", 14).join(' '));
    QCOMPARE(mWindow->txtYouTubeTags()->toPlainText(), kHook + "\n\n" + Numbered("neon phrase %1", 15).join(", "));
    QCOMPARE(mWindow->mAIRetryCount, 0);
    QVERIFY(mMessages.isEmpty());

    // One request with the request settings, the system message and the prompt.
    QCOMPARE(mServer->requests().size(), 1);
    const FakeHttpServer::Request request = mServer->requests().at(0);
    // The cached key goes out as a bearer token.
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer gsk_test_key"));
    const JSONItem body(QString::fromUtf8(request.body));
    QCOMPARE(body.Value("temperature").toDouble(), 0.7);
    QCOMPARE(body.Value("max_tokens").toLongLong(), 1024);
    const JSONItem messages = MessagesOf(request);
    QCOMPARE(messages.Count(), 2);
    QCOMPARE(messages.ChildAt(0).Value("content").toString(),
             QString("You create viral social metadata for musicians and creators."));
    const QString prompt = PromptOf(request);
    QVERIFY(prompt.contains("Title: Neon Nights"));
    QVERIFY(prompt.contains("Content type: Music Video"));
    QVERIFY(prompt.contains("hook-style hashtags"));
    // A first request carries no validation note.
    QVERIFY(!prompt.contains(kNotePrefix));
}

void TestWinMainAIGeneration::answerInReasoningWhenContentIsBlank()
{
    FillClip();
    // Content is only whitespace while the answer sits in the reasoning field; a single request
    // and filled areas show the reasoning was used without a retry.
    mServer->enqueueReply(200, ChatReply("  \n", Answer()));
    PressAI();
    QTRY_VERIFY(QRegularExpression(kReadyPattern).match(mWindow->lblStatus()->text()).hasMatch());
    QCOMPARE(mServer->requests().size(), 1);
    QVERIFY(mWindow->txtTikTokHashtags()->toPlainText().startsWith(kHook + "\n\n#Neon1 "));
}

void TestWinMainAIGeneration::invalidAnswerIsRetriedWithItsReason_data()
{
    QTest::addColumn<QByteArray>("firstReply");
    QTest::addColumn<QString>("reason");

    // 13 hashtags is one short of the 14 to 20 the reason names.
    QTest::addRow("too few hashtags") << ChatReply(Answer(13, 15))
                                      << "TikTok output must contain 14 to 20 hashtags after the blank line.";
    QTest::addRow("refusal text") << ChatReply("I can't help with that.")
                                  << "TikTok output must contain a hook, then a blank line, then hashtags.";
    QTest::addRow("empty answer") << ChatReply("") << "The response content was empty.";
    // A null content value gets the same reason as an empty string.
    QTest::addRow("null content") << ChatReply(QVariant()) << "The response content was empty.";

    // Hostile shapes: each is refused for what it is, and the next answer still lands.
    JSONItem behindMarks;
    behindMarks.SetValue("hook", kHook);
    // Each tag gets a byte-order mark in front of its #, and the expected reason shows the tags
    // are rejected as not beginning with # rather than having the mark skipped.
    behindMarks.SetValue("tiktok", QVariant::fromValue(ArrayOf(Numbered(QChar(0xFEFF) + QString("#Neon%1"), 14))));
    behindMarks.SetValue("youtube", QVariant::fromValue(ArrayOf(Numbered("neon phrase %1", 15))));
    QTest::addRow("hashtags behind a byte-order mark")
        << ChatReply(behindMarks.ToString()) << "TikTok tags must all begin with #.";
    QTest::addRow("one long unbroken run")
        << ChatReply(QString(200000, 'x')) << "TikTok output must contain a hook, then a blank line, then hashtags.";
    JSONItem emptyObjects;
    // Here the content is an array of 20000 empty objects instead of a string.
    for (int i = 0; i < 20000; ++i)
        emptyObjects.Add(QVariant::fromValue(JSONItem(QStringLiteral("{}"))));
    QTest::addRow("an array of empty objects")
        << ChatReply(QVariant::fromValue(emptyObjects))
        << "TikTok output must contain a hook, then a blank line, then hashtags.";
    // The reply's own five levels and the content's reach the parser's limit.
    const int depth = JSONItem::MaxDepth - 5;
    // The reply is written by hand so the nesting is exact; content nested to the depth limit
    // around "deep" is reported as empty content and retried, rather than failing the whole reply.
    QTest::addRow("content nested to the limit")
        << QByteArray(R"({"object":"chat.completion","choices":[{"message":{"role":"assistant","content":)")
            + QByteArray(depth, '[') + R"("deep")" + QByteArray(depth, ']') + "}}]}"
        << "The response content was empty.";
}

void TestWinMainAIGeneration::invalidAnswerIsRetriedWithItsReason()
{
    QFETCH(QByteArray, firstReply);
    QFETCH(QString, reason);

    FillClip();
    // The first reply is the one under test and the second a valid answer, so exactly one retry
    // must happen.
    mServer->enqueueReply(200, firstReply);
    mServer->enqueueReply(200, ChatReply(Answer()));
    PressAI();

    QTRY_VERIFY(QRegularExpression(kReadyPattern).match(mWindow->lblStatus()->text()).hasMatch());
    VerifyIdle();
    QCOMPARE(mServer->requests().size(), 2);
    // The status as each request arrived shows the first try and then retry 1 of 3.
    QCOMPARE(mStatusAtRequest, QStringList({"Requesting AI inspiration...", "Retrying AI validation (1/3)..."}));
    QCOMPARE(mWindow->mAIRetryCount, 1);

    const QStringList retryLines = PromptOf(mServer->requests().at(1)).split('\n');
    // The reason has to appear as a whole line of the retry prompt, right after the note prefix.
    QVERIFY(retryLines.contains(kNotePrefix + reason));
    QVERIFY(retryLines.contains("Regenerate from scratch and satisfy every format rule exactly."));
    // Every attempt starts the conversation again.
    QCOMPARE(MessagesOf(mServer->requests().at(1)).Count(), 2);
}

void TestWinMainAIGeneration::givesUpAfterThreeRetries()
{
    FillClip();
    // Four answers with 29 phrases, each expected to be rejected: the first request plus three
    // retries.
    for (int i = 0; i < 4; ++i)
        mServer->enqueueReply(200, ChatReply(Answer(14, 29)));
    mServer->enqueueReply(200, ChatReply(Answer())); // must never be asked for
    PressAI();

    QTRY_COMPARE(mWindow->lblStatus()->text(), QString("AI output invalid after retries"));
    VerifyIdle();
    // The 4 attempts are the first request and the 3 retries.
    QCOMPARE(mMessages, QStringList("AI could not generate a valid hook/tag layout after 4 attempts."));
    QCOMPARE(mServer->requests().size(), 4);
    QCOMPARE(mStatusAtRequest,
             QStringList({"Requesting AI inspiration...", "Retrying AI validation (1/3)...",
                          "Retrying AI validation (2/3)...", "Retrying AI validation (3/3)..."}));
    // The retry count stops at 3.
    QCOMPARE(mWindow->mAIRetryCount, 3);
    // The last answer stays in the areas.
    QVERIFY(mWindow->txtYouTubeTags()->toPlainText().endsWith("neon phrase 29"));
}

void TestWinMainAIGeneration::retryRefusedWhenInputWasCleared()
{
    FillClip();
    // Only one invalid answer is queued, since the retry is expected to be refused.
    mServer->enqueueReply(200, ChatReply(Answer(13, 15)));
    PressAI();
    // The user empties the clip while the answer is awaited.
    mWindow->txtTitle()->clear();
    mWindow->txtDescription()->clear();
    mWindow->txtKeywords()->clear();

    QTRY_COMPARE(mWindow->lblStatus()->text(), QString("AI output invalid after retries"));
    VerifyIdle();
    // The refused retry raises the no-input message first, then the give-up message, and no second
    // request goes out.
    QCOMPARE(mMessages,
             QStringList({"Add a title, description, or keywords before asking AI.",
                          "AI could not generate a valid hook/tag layout after 2 attempts."}));
    QCOMPARE(mServer->requests().size(), 1);
}

void TestWinMainAIGeneration::freshRequestResetsTheRetries()
{
    FillClip();
    // Plain text with no JSON, so each of the four replies is rejected.
    for (int i = 0; i < 4; ++i)
        mServer->enqueueReply(200, ChatReply("no tags today"));
    PressAI();
    QTRY_COMPARE(mWindow->lblStatus()->text(), QString("AI output invalid after retries"));

    mServer->enqueueReply(200, ChatReply(Answer()));
    // The window is idle again, so this click starts a new generation.
    PressAI();
    QCOMPARE(mWindow->lblStatus()->text(), QString("Requesting AI inspiration..."));
    // Checked before any reply: the new press resets the count from 3 to 0 at once.
    QCOMPARE(mWindow->mAIRetryCount, 0);
    QTRY_VERIFY(QRegularExpression(kReadyPattern).match(mWindow->lblStatus()->text()).hasMatch());
    // Index 4 is the fifth request, the first of the new generation, and it carries no note from
    // the earlier failures.
    QVERIFY(!PromptOf(mServer->requests().at(4)).contains(kNotePrefix));
}

void TestWinMainAIGeneration::serviceErrorsEndTheGeneration_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("statusText");

    QTest::addRow("unauthorised") << 401 << QByteArray(R"({"error":{"message":"Invalid API Key"}})")
                                  << "Groq error 401";
    // A 200 whose body is not JSON, or whose choices array is empty, is reported as an error with
    // status 200 instead of being retried.
    QTest::addRow("body not JSON") << 200 << QByteArray("<html>Bad gateway</html>") << "Groq error 200";
    QTest::addRow("no choices") << 200 << QByteArray(R"({"object":"chat.completion","choices":[]})")
                                << "Groq error 200";
}

void TestWinMainAIGeneration::serviceErrorsEndTheGeneration()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, statusText);

    FillClip();
    mServer->enqueueReply(status, body);
    PressAI();
    QTRY_COMPARE(mWindow->lblStatus()->text(), statusText);
    VerifyIdle();
    // One request and no message box: service errors end the generation without retrying.
    QCOMPARE(mServer->requests().size(), 1);
    QVERIFY(mMessages.isEmpty());
}

void TestWinMainAIGeneration::noReplyEndsTheGeneration_data()
{
    // The value picks how the server behaves in the test below.
    QTest::addColumn<QString>("server");
    QTest::addRow("connection refused") << "refuses";
    QTest::addRow("time-out") << "never answers";
    // A whole answer, bytes arriving all the time, not complete at the deadline.
    QTest::addRow("answer dripped past the deadline") << "drips";
}

void TestWinMainAIGeneration::noReplyEndsTheGeneration()
{
    QFETCH(QString, server);

    FillClip();
    if (server == "refuses") {
        // With the server closed nothing listens at the base URL, so the connection fails.
        mServer->close();
    } else if (server == "never answers") {
        mServer->enqueueNeverAnswer();
        // The server holds the request open, and a short deadline keeps the test quick.
        mWindow->Groq()->SetRequestTimeout(std::chrono::milliseconds(300));
    } else {
        const QByteArray reply = ChatReply(Answer());
        // The reply is whole and valid but keeps arriving past the 1000 ms deadline set next, so
        // passing shows the deadline covers the whole request, not only time without bytes.
        mServer->enqueueDrip(200, reply, 50, reply.size() / 60 + 1); // about 3 s
        mWindow->Groq()->SetRequestTimeout(std::chrono::milliseconds(1000));
    }
    PressAI();
    // The awaiting flag is already set after the click, before any network outcome.
    QVERIFY(mWindow->mAwaitingAI);
    QTRY_VERIFY(mWindow->lblStatus()->text().startsWith("Unable to reach AI service: "));
    VerifyIdle();
    if (server != "refuses")
        QVERIFY(mWindow->lblStatus()->text().contains("time-out"));
    QVERIFY(mMessages.isEmpty());
}

void TestWinMainAIGeneration::requestThatCannotStart()
{
    FillClip();
    // With an ftp base URL, SendAIRequest returns false at once, so the status and the idle state
    // are checked without waiting.
    mWindow->Groq()->SetBaseURL("ftp://127.0.0.1");
    QVERIFY(!mWindow->SendAIRequest(QString()));
    QVERIFY(mWindow->lblStatus()->text().startsWith("Unable to reach AI service: "));
    VerifyIdle();
}

void TestWinMainAIGeneration::refusals_data()
{
    // describe puts real text in the keywords field; withKey leaves a key available.
    QTest::addColumn<bool>("describe");
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("message");

    QTest::addRow("untouched placeholders only")
        << false << true << "Add a title, description, or keywords before asking AI.";
    // Missing input is reported before a missing key.
    QTest::addRow("no input and no key") << false << false << "Add a title, description, or keywords before asking AI.";
    QTest::addRow("no key") << true << false << "Add your AI service API key to Groq Key.txt or in the inspector.";
}

void TestWinMainAIGeneration::refusals()
{
    QFETCH(bool, describe);
    QFETCH(bool, withKey);
    QFETCH(QString, message);

    if (describe)
        mWindow->txtKeywords()->setPlainText("lofi");
    else
        mWindow->txtTitle()->setText("   ");
    if (!withKey) {
        mWindow->mCachedGroqKey.clear();
        // A key of a single space counts as no key.
        mWindow->Groq()->SetAPIKey(" ");
    }
    // Focus starts on the title so that a move to the description can be seen.
    mWindow->txtTitle()->setFocus();
    PressAI();

    QCOMPARE(mMessages, QStringList(message));
    QCOMPARE(mWindow->lblStatus()->text(), QString("Ready for input"));
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(mWindow->btnGenerateAI()->isEnabled());
    QVERIFY(!mWindow->Groq()->IsBusy());
    // With no input, focus moves to the description; with input but no key, it stays off the
    // description.
    QCOMPARE(mWindow->focusWidget() == mWindow->txtDescription(), !describe);
    if (!describe) // the untouched placeholders were cleared first
        QCOMPARE(mWindow->txtDescription()->toPlainText(), QString());
}

void TestWinMainAIGeneration::keyFileThatIsNotTextIsNoKey_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // UTF-16 text without a byte-order mark puts a zero byte beside each ASCII character.
    QTest::addRow("UTF-16LE without a byte-order mark")
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"gsk_0123456789abcdef\r\n"));
    QTest::addRow("UTF-16BE without a byte-order mark")
        << QByteArray(QStringEncoder(QStringConverter::Utf16BE)(u"gsk_0123456789abcdef\r\n"));
    // The explicit length keeps the bytes after the embedded NUL.
    QTest::addRow("NUL in the key line") << QByteArray("gsk_file\0key\n", 14);
}

void TestWinMainAIGeneration::keyFileThatIsNotTextIsNoKey()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath("Groq Key.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    winMain::SetKeyFileFolderForTesting(FolderItem(folder.path()));
    // The cached key and the client's key are both cleared, so the file is the only source left.
    mWindow->mCachedGroqKey.clear();
    mWindow->Groq()->SetAPIKey(QString());

    FillClip();
    PressAI();
    // The folder is restored before any check, so a failing comparison cannot leave later tests
    // pointed at this temporary folder after it is deleted.
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));

    QCOMPARE(mMessages, QStringList("Add your AI service API key to Groq Key.txt or in the inspector."));
    QCOMPARE(mWindow->lblStatus()->text(), QString("Ready for input"));
    // The rejected file leaves the cache empty, and no request reaches the server.
    QVERIFY(mWindow->mCachedGroqKey.isEmpty());
    QVERIFY(!mWindow->mAwaitingAI);
    QVERIFY(!mWindow->Groq()->IsBusy());
    QVERIFY(mServer->requests().isEmpty());
}

void TestWinMainAIGeneration::modelListReply()
{
    mServer->enqueueReply(200, R"({"object":"list","data":[{"id":"m1"}]})");
    // Calls the client directly, outside any generation, and the window reports the reply on its
    // status line.
    mWindow->Groq()->GetAvailableModels();
    QTRY_COMPARE(mWindow->lblStatus()->text(), QString("AI models ready"));
}

void TestWinMainAIGeneration::everyGenerationEndsIdle_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("outcome"); // a pattern for the status line
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("typeChangedAt"); // the request during whose wait the user picks another type

    // Status patterns shared by several endings.
    const QString incomplete = QStringLiteral("^AI response incomplete$");
    const QString unreachable = QStringLiteral("^Unable to reach AI service: .");
    // Each ending lists the requests it should cause, the status pattern it ends on and the
    // message box texts it raises.
    const struct
    {
        const char *ending;
        int requests;
        QString outcome;
        QStringList messages;
    } endings[] = {
        {"valid answer", 1, kReadyPattern, {}},
        {"answers fail validation until the retries run out",
         4,
         "^AI output invalid after retries$",
         {"AI could not generate a valid hook/tag layout after 4 attempts."}},
        {"empty answers until the retries run out", 4, incomplete, {}},
        {"model list", 1, incomplete, {}},
        {"error status", 1, "^Groq error 500$", {}},
        {"network failure", 1, unreachable, {}},
        {"deadline", 1, unreachable, {}},
        {"retry refused, input emptied", 1, incomplete, {"Add a title, description, or keywords before asking AI."}},
    };
    // Each ending gets a row with the type unchanged (typeChangedAt -1) and one changing it during
    // the first request; endings with retries also get one changing it during the last, e.g. index
    // 3 for four requests.
    for (const auto &row : endings) {
        QTest::addRow("%s, type unchanged", row.ending)
            << row.ending << row.requests << row.outcome << row.messages << -1;
        QTest::addRow("%s, type changed in the first attempt", row.ending)
            << row.ending << row.requests << row.outcome << row.messages << 0;
        if (row.requests > 1)
            QTest::addRow("%s, type changed in the last attempt", row.ending)
                << row.ending << row.requests << row.outcome << row.messages << row.requests - 1;
    }
}

// However a generation ends, and whatever the status line shows meanwhile, the window
// leaves its busy state with the generation's outcome once no attempt is in flight.
void TestWinMainAIGeneration::everyGenerationEndsIdle()
{
    QFETCH(QString, ending);
    QFETCH(int, requests);
    QFETCH(QString, outcome);
    QFETCH(QStringList, messages);
    QFETCH(int, typeChangedAt);

    FillClip();
    if (ending == "valid answer") {
        mServer->enqueueReply(200, ChatReply(Answer()));
    } else if (ending == "answers fail validation until the retries run out") {
        for (int i = 0; i < 4; ++i)
            mServer->enqueueReply(200, ChatReply(Answer(14, 29)));
    } else if (ending == "empty answers until the retries run out" || ending == "retry refused, input emptied") {
        // Empty content is rejected as empty; for the emptied-input ending only one empty reply is
        // queued.
        for (int i = 0; i < requests; ++i)
            mServer->enqueueReply(200, ChatReply(""));
    } else if (ending == "model list") {
        // A model-list body arrives as the reply to the chat request, and the expected outcome for
        // it is the incomplete-response status.
        mServer->enqueueReply(200, R"({"object":"list","data":[{"id":"m","object":"model"}]})");
    } else if (ending == "error status") {
        mServer->enqueueReply(500, R"({"error":{"message":"overloaded"}})");
    } else if (ending == "network failure") {
        const QByteArray reply = ChatReply(Answer());
        // The reply is cut off halfway, which is expected to end as failure to reach the service.
        mServer->enqueueCutShort(200, reply, reply.size() / 2);
    } else if (ending == "deadline") {
        mServer->enqueueNeverAnswer();
        mWindow->Groq()->SetRequestTimeout(std::chrono::milliseconds(300));
    }
    // Queued after every ending's replies; the request count check shows it is not fetched.
    mServer->enqueueReply(200, ChatReply(Answer())); // must never be asked for

    // The popup starts on row 1, so selecting row 2 is a real change.
    QCOMPARE(mWindow->popupVideoType()->SelectedRowIndex(), 1);
    // This handler gets the request index and runs alongside the one connected in init.
    connect(mServer.get(), &FakeHttpServer::requestReceived, this, [this, ending, typeChangedAt](int index) {
        if (index == typeChangedAt) {
            mWindow->popupVideoType()->SetSelectedRowIndex(2);
            // Picking another type mid-request replaces the status with the focus text, so the
            // outcome must still be written once the attempt ends.
            QCOMPARE(mWindow->lblStatus()->text(), QString("Focus: Other Video"));
        }
        if (ending == "retry refused, input emptied") {
            // Clearing on each request means the retry after the first empty answer finds no
            // input.
            mWindow->txtTitle()->clear();
            mWindow->txtDescription()->clear();
            mWindow->txtKeywords()->clear();
        }
    });
    PressAI();
    QVERIFY(mWindow->mAwaitingAI);

    const QRegularExpression expected(outcome);
    // The status text is printed on failure to show which ending went wrong.
    QTRY_VERIFY2(expected.match(mWindow->lblStatus()->text()).hasMatch(), qPrintable(mWindow->lblStatus()->text()));
    VerifyIdle();
    QCOMPARE(mServer->requests().size(), requests);
    QCOMPARE(mMessages, messages);
}

QUILLORA_APP_TEST_MAIN(TestWinMainAIGeneration)
#include "tst_winmainaigeneration.moc"
