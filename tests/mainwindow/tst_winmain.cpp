// The main window's behaviour: opening, busy state, the status line when the AI
// service gives no reply, content types, placeholders, copy, save, the user guide, the
// API key lookup and quitting.

#include "chatclient/GroqAPI.h"
#include "desktop/files/FolderItem.h"
#include "desktop/text/LineEndings.h"
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "desktop/widgets/SaveFileDialog.h"
#include "desktop/widgets/ShowURL.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/FileSizeCap.h"
#include "ui/mainwindow/TagsFile.h"
#include "ui/mainwindow/winMain.h"

#include <QFontMetrics>
#include <QtTest>

#include <chrono>
#include <memory>

#include <sys/stat.h>

namespace {

// The two texts the input areas show until clicked. placeholderClick clears an area whose text is
// one of these in any letter case, so an upper-cased copy also counts; any extra text means the
// user has typed.
const QString kDescriptionPlaceholder = QStringLiteral("Hook, story, line...");
const QString kKeywordsPlaceholder = QStringLiteral("Enter keywords, key phrase, and/or key line...");

// A failed open returns a marker that no expected text equals, so a QCOMPARE against it fails and
// prints a readable value instead of matching an empty expectation. The bytes are decoded as
// UTF-8, the encoding the saved tags file is compared in.
QString ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    return QString::fromUtf8(file.readAll());
}

// Truncate drops whatever the file held before, so the file ends up holding exactly the given
// bytes. QVERIFY and QCOMPARE return only from this helper: a failed write is recorded as a test
// failure, but the calling test goes on running.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Each slot works on a fresh main window made by init and destroyed by cleanup. Message boxes and
// the save dialog never appear, because initTestCase routes them to handlers that record into the
// fields below.
class TestWinMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingOutcome();
    void setBusyState_data();
    void setBusyState();
    void noReplyStatusFitsTheLine_data();
    void noReplyStatusFitsTheLine();
    void populatingAgainKeepsThreeRows();
    void accessorsFallBackOnBlankValues();
    void selectingARow_data();
    void selectingARow();
    void selectionOutsideTheRowsChangesNothing();
    void placeholderClick_data();
    void placeholderClick();
    void copyButtonsCopyWholeUntrimmedText();
    void saveWritesTagsFile();
    void pastedMultiLineTitleKeepsTheTagsFileAtElevenLines();
    void saveReplacesExistingFile();
    void saveUnderSuggestedName_data();
    void saveUnderSuggestedName();
    void saveCancelledWritesNothing();
    void saveFailureKeepsOldFileAndTellsWhy();
    void saveThatRunsOutOfRoomKeepsOldFileAndTellsWhy();
    void userGuideOpensFileBesideExecutable();
    void missingUserGuideIsReported();
    void keyLookup_data();
    void keyLookup();
    void keyLookupLooksAgainUntilFoundThenKeepsKey();
    void keyFileThatIsAFifoBlocksNothing();
    void closingOrExitQuitsWithZero_data();
    void closingOrExitQuitsWithZero();

private:
    // Owned here, never by Qt: init turns off WA_DeleteOnClose so that closing the window cannot
    // delete an object this pointer still holds.
    std::unique_ptr<winMain> mWindow;
    // An empty folder used as the key-file folder, so every window starts with no key unless a
    // test sets one itself.
    QTemporaryDir mNoKeyFolder;
    // Each text that would have been shown in a message box, in order. Tests expect it empty when
    // nothing went wrong.
    QStringList mMessages;
    // The name the save dialog was opened with, one entry for each time it was opened.
    QStringList mSuggestedNames;
    // The save dialog's answer. An empty optional acts as a cancel, and a FolderItem is the path
    // the user picked.
    std::optional<FolderItem> mSaveAnswer;
};

// Runs once before all tests. Both handlers capture this, which stays valid because the fixture
// outlives every test. Clearing the environment variable means the cases that expect no key depend
// only on the folder and fields they set themselves.
void TestWinMain::initTestCase()
{
    QVERIFY(mNoKeyFolder.isValid());
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));
    qunsetenv("GROQ_API_KEY");
    MessageBox::SetTestHandler([this](const QString &text) { mMessages << text; });
    SaveFileDialog::SetTestHandler([this](const SaveFileDialog &dialog) {
        mSuggestedNames << dialog.SuggestedFileName();
        return mSaveAnswer;
    });
}

// The key folder is set again before the window is made because opening the window already looks
// for the key, and keyLookup and others point the folder elsewhere. Clearing the three recorders
// keeps one test's messages, names and answer out of the next.
void TestWinMain::init()
{
    mMessages.clear();
    mSuggestedNames.clear();
    mSaveAnswer.reset();
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));
    mWindow = std::make_unique<winMain>();
    // Without this, closing the window would let Qt delete it while mWindow still owns it, and
    // cleanup would then delete it a second time.
    mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
}

// Destroying the window after each test means init always builds a new one with no state left
// over.
void TestWinMain::cleanup()
{
    mWindow.reset();
}

// The state straight after construction. The second of three rows is selected, the generate
// buttons are enabled, focus is on the popup, and no AI request, retry or cached key exists.
void TestWinMain::openingOutcome()
{
    DesktopPopupMenu *popup = mWindow->popupVideoType();
    QCOMPARE(popup->RowCount(), 3);
    QCOMPARE(popup->RowTextAt(0), QString("Music Track"));
    QCOMPARE(popup->RowTextAt(1), QString("Music Video"));
    QCOMPARE(popup->RowTextAt(2), QString("Other Video"));
    QCOMPARE(popup->SelectedRowIndex(), 1);
    QCOMPARE(mWindow->SelectedVideoType(), QString("Music Video"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QString("music-video"));

    // "Ready for input" replaced the "Focus: " text of the selection.
    QCOMPARE(mWindow->lblStatus()->text(), QString("Ready for input"));
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(mWindow->btnGenerateQuick()->isEnabled());
    QVERIFY(mWindow->btnGenerateAI()->isEnabled());
    QCOMPARE(mWindow->focusWidget(), static_cast<QWidget *>(popup));

    QCOMPARE(mWindow->mAIRetryCount, 0);
    QVERIFY(!mWindow->mAwaitingAI);
    // Empty because init pointed the key lookup at the empty mNoKeyFolder.
    QVERIFY(mWindow->mCachedGroqKey.isEmpty());
    QVERIFY(mWindow->isVisible());
}

// A blank busy message falls back to "Working..." and an empty idle message falls back to "Ready".
// Any other message is shown as given, surrounding blanks included.
void TestWinMain::setBusyState_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");

    QTest::addRow("busy with text") << true << "Requesting AI inspiration..."
                                    << "Requesting AI inspiration...";
    QTest::addRow("busy, blank text") << true << "  \t"
                                      << "Working...";
    QTest::addRow("idle, empty text") << false << ""
                                      << "Ready";
    QTest::addRow("idle text kept untrimmed") << false << "  AI tags ready  "
                                              << "  AI tags ready  ";
}

void TestWinMain::setBusyState()
{
    QFETCH(bool, busy);
    QFETCH(QString, message);
    QFETCH(QString, status);

    // A result is set first so the test can show that SetBusyState leaves it untouched.
    mWindow->txtTikTokHashtags()->setPlainText("#Kept");
    mWindow->SetBusyState(busy, message);

    QCOMPARE(mWindow->mIsBusy, busy);
    QCOMPARE(mWindow->btnGenerateQuick()->isEnabled(), !busy);
    QCOMPARE(mWindow->btnGenerateAI()->isEnabled(), !busy);
    QCOMPARE(mWindow->lblStatus()->text(), status);
    // Nothing else moves: copy and save stay available, results stay.
    QVERIFY(mWindow->btnCopyTikTok()->isEnabled());
    QVERIFY(mWindow->btnCopyYouTube()->isEnabled());
    QVERIFY(mWindow->btnSaveToFile()->isEnabled());
    QVERIFY(mWindow->popupVideoType()->isEnabled());
    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText(), QString("#Kept"));

    // A disabled generate button raises nothing: a busy window ignores clicks.
    QSignalSpy pressed(mWindow->btnGenerateAI(), &DesktopCustomButton::Pressed);
    QTest::mouseClick(mWindow->btnGenerateAI(), Qt::LeftButton);
    // While busy the button is disabled, so the click raises no Pressed signal. When idle the
    // click raises exactly one.
    QCOMPARE(pressed.count(), busy ? 0 : 1);
}

// Each row names how the fake server fails. The cause column is the part of the status line that
// must be visible whole.
void TestWinMain::noReplyStatusFitsTheLine_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("cause"); // what the line must show whole; empty: all of the message

    QTest::addRow("connection refused") << "refuses"
                                        << "";
    QTest::addRow("closed without reply") << "closes"
                                          << "";
    // 0.6 is written at least as wide as the window's own deadline of 60 seconds.
    QTest::addRow("time-out") << "never answers"
                              << "time-out: no full reply within 0.6 seconds";
    QTest::addRow("reply cut short") << "cuts short"
                                     << "reply cut short";
    QTest::addRow("reply too large") << "sends too much"
                                     << "reply larger than 512 KiB";
    QTest::addRow("untrusted certificate") << "untrusted"
                                           << "server certificate rejected";
}

// At the line's fixed width, the status says why no reply came; only detail after
// the cause may be cut off.
void TestWinMain::noReplyStatusFitsTheLine()
{
    QFETCH(QString, server);
    QFETCH(QString, cause);

    // The untrusted case needs a TLS listener so the client has a certificate to reject. Every
    // other case uses plain HTTP.
    FakeHttpServer http;
    QVERIFY(server == "untrusted" ? http.listenTls() : http.listen());
    if (server == "refuses") {
        // The server closes right after it starts listening, so the client's connection attempt to
        // that port is refused.
        http.close();
    } else if (server == "closes") {
        // Qt sends a request once more when the first connection closes before any reply.
        http.enqueueClose();
        http.enqueueClose();
    } else if (server == "never answers") {
        http.enqueueNeverAnswer();
        // The deadline is cut to 600 ms so the test does not wait out the window's own deadline.
        // The cause text in the data row states the same 0.6 seconds.
        mWindow->Groq()->SetRequestTimeout(std::chrono::milliseconds(600));
    } else if (server == "cuts short") {
        http.enqueueCutShort(200, R"({"object":"chat.completion"})", 10);
    } else if (server == "sends too much") {
        // One byte more than the connection's body limit, so the limit is crossed by the smallest
        // possible amount.
        http.enqueueReply(200, QByteArray(URLConnection::MaxBodyBytes + 1, 'x'));
    }
    mWindow->Groq()->SetBaseURL(http.baseUrl());
    // A cached key makes LoadGroqApiKey return it without reading any file, so the click goes on
    // to send a request.
    mWindow->mCachedGroqKey = QStringLiteral("gsk_test_key");
    mWindow->txtKeywords()->setPlainText("night drive");
    QTest::mouseClick(mWindow->btnGenerateAI(), Qt::LeftButton);

    const QString prefix = QStringLiteral("Unable to reach AI service: ");
    DesktopLabel *status = mWindow->lblStatus();
    // QTRY_VERIFY2 keeps running the event loop until the condition holds or its timeout runs out,
    // which gives the network reply or failure time to arrive.
    QTRY_VERIFY2(status->text().startsWith(prefix), qPrintable(status->text()));
    const QString text = status->text();
    // With no cause given, the whole status text must fit. Otherwise only the prefix and the cause
    // must fit.
    const QString shown = cause.isEmpty() ? text : prefix + cause;
    // Either the status ends with the cause, or detail follows after ": ". That detail may be cut
    // off at the line's edge.
    QVERIFY2(text == shown || text.startsWith(shown + ": "), qPrintable(text));
    const int width = QFontMetrics(status->font()).horizontalAdvance(shown);
    // The width is measured in the label's own font and compared with its contents rectangle,
    // which excludes the frame and margins.
    QVERIFY2(width <= status->contentsRect().width(), qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(shown)));
    // A failed request is reported only on the status line, never in a message box.
    QVERIFY(mMessages.isEmpty());
}

// PopulateVideoTypes rebuilds the list rather than adding to it, so there are still three rows.
// The selection goes back to the second row even after row 2 was chosen, and the status then shows
// the Focus text, because nothing replaces it the way the window's opening does.
void TestWinMain::populatingAgainKeepsThreeRows()
{
    mWindow->popupVideoType()->SetSelectedRowIndex(2);
    mWindow->PopulateVideoTypes();
    QCOMPARE(mWindow->popupVideoType()->RowCount(), 3);
    QCOMPARE(mWindow->popupVideoType()->SelectedRowIndex(), 1);
    QCOMPARE(mWindow->lblStatus()->text(), QString("Focus: Music Video"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QString("music-video"));
}

// An empty or whitespace-only field makes both accessors return the Music Track defaults. Any
// other stored value is returned exactly, untrimmed.
void TestWinMain::accessorsFallBackOnBlankValues()
{
    mWindow->mSelectedVideoType.clear();
    mWindow->mVideoTypeKey.clear();
    QCOMPARE(mWindow->SelectedVideoType(), QString("Music Track"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QString("music-track"));

    mWindow->mSelectedVideoType = " \t ";
    mWindow->mVideoTypeKey = "   ";
    QCOMPARE(mWindow->SelectedVideoType(), QString("Music Track"));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QString("music-track"));

    // Stored values come back exactly, surrounding blanks included.
    mWindow->mSelectedVideoType = " Music Video ";
    mWindow->mVideoTypeKey = " music-video ";
    QCOMPARE(mWindow->SelectedVideoType(), QString(" Music Video "));
    QCOMPARE(mWindow->SelectedVideoTypeKey(), QString(" music-video "));
}

// Example from the last row: a blank key is made from the label in lower case with only its first
// blank turned into a dash, so "Live Music Show" becomes "live-music show". A blank label falls
// back to Music Track but keeps its own key. When both are blank, both fall back.
void TestWinMain::selectingARow_data()
{
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QVariant>("tag"); // a QStringList of label and key makes a proper row
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");

    QTest::addRow("other video") << "Other Video" << QVariant(QStringList{"Other Video", "other-video"})
                                 << "Other Video"
                                 << "other-video";
    QTest::addRow("music track") << "Music Track" << QVariant(QStringList{"Music Track", "music-track"})
                                 << "Music Track"
                                 << "music-track";
    QTest::addRow("row without tag") << "Podcast" << QVariant() << "Music Track"
                                     << "music-track";
    QTest::addRow("tag that is no pair") << "Podcast" << QVariant("podcast") << "Music Track"
                                         << "music-track";
    QTest::addRow("blank label, own key") << "?" << QVariant(QStringList{"  ", "live-set"}) << "Music Track"
                                          << "live-set";
    QTest::addRow("both blank") << "?" << QVariant(QStringList{"", " "}) << "Music Track"
                                << "music-track";
    QTest::addRow("blank key: only the first blank becomes a dash")
        << "Live Music Show" << QVariant(QStringList{"Live Music Show", ""}) << "Live Music Show"
        << "live-music show";
}

void TestWinMain::selectingARow()
{
    QFETCH(QString, rowText);
    QFETCH(QVariant, tag);
    QFETCH(QString, label);
    QFETCH(QString, key);

    DesktopPopupMenu *popup = mWindow->popupVideoType();
    popup->RemoveAllRows();
    // A proper label and key pair goes through AddVideoType. Every other tag is put on a raw row,
    // so the selection handler meets tag data it cannot use.
    if (tag.metaType() == QMetaType::fromType<QStringList>())
        mWindow->AddVideoType(tag.toStringList().at(0), tag.toStringList().at(1));
    else
        popup->AddRow(rowText, tag);

    mWindow->txtYouTubeTags()->setPlainText("tags, stay");
    // The window is made busy and given a result first, so the test can show that a selection
    // changes only the status line.
    mWindow->SetBusyState(true, "Requesting AI inspiration...");

    // As the user would: through the popup, which raises SelectionChanged.
    popup->SetSelectedRowIndex(0);

    // The fields are checked as well as the accessors. In the blank-label rows, the handler itself
    // stores the Music Track fallback in the field.
    QCOMPARE(mWindow->mSelectedVideoType, label);
    QCOMPARE(mWindow->mVideoTypeKey, key);
    QCOMPARE(mWindow->SelectedVideoType(), label);
    QCOMPARE(mWindow->SelectedVideoTypeKey(), key);
    QCOMPARE(mWindow->lblStatus()->text(), "Focus: " + label);
    // Only the status line changes: busy state and results stay.
    QVERIFY(mWindow->mIsBusy);
    QVERIFY(!mWindow->btnGenerateQuick()->isEnabled());
    QCOMPARE(mWindow->txtYouTubeTags()->toPlainText(), QString("tags, stay"));
}

// With no row selected, UpdateSelectedVideoType keeps the type chosen at opening and leaves the
// status line as it was.
void TestWinMain::selectionOutsideTheRowsChangesNothing()
{
    mWindow->SetBusyState(false, "Quick tags built");
    mWindow->popupVideoType()->SetSelectedRowIndex(-1);
    QCOMPARE(mWindow->popupVideoType()->SelectedRowIndex(), -1);
    mWindow->UpdateSelectedVideoType();

    QCOMPARE(mWindow->mSelectedVideoType, QString("Music Video"));
    QCOMPARE(mWindow->mVideoTypeKey, QString("music-video"));
    QCOMPARE(mWindow->lblStatus()->text(), QString("Quick tags built"));
}

void TestWinMain::placeholderClick_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleared");

    QTest::addRow("description placeholder") << "txtDescription" << kDescriptionPlaceholder << true;
    QTest::addRow("description placeholder in capitals")
        << "txtDescription" << kDescriptionPlaceholder.toUpper() << true;
    QTest::addRow("description edited") << "txtDescription" << kDescriptionPlaceholder + " my hook" << false;
    QTest::addRow("keywords placeholder") << "txtKeywords" << kKeywordsPlaceholder << true;
    QTest::addRow("keywords edited") << "txtKeywords"
                                     << "lofi, chill" << false;
    QTest::addRow("keywords empty") << "txtKeywords"
                                    << "" << false;
}

void TestWinMain::placeholderClick()
{
    QFETCH(QString, area);
    QFETCH(QString, text);
    QFETCH(bool, cleared);

    // The column holds the area's object name, so a single data table covers both the description
    // area and the keywords area.
    auto *input = mWindow->ObjectNamed<DesktopTextArea>(area);
    // The window must be active for the click to give the area keyboard focus, which the test
    // checks afterwards.
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    input->setPlainText(text);

    // The point (10, 10) lies inside the viewport, where the area receives its mouse events.
    QTest::mouseClick(input->viewport(), Qt::LeftButton, {}, QPoint(10, 10));

    QCOMPARE(input->toPlainText(), cleared ? QString() : text);
    // A cleared area switches to black for typed text. An area that was not cleared keeps the grey
    // it starts with, even when it is empty.
    QCOMPARE(input->TextColor().RGB(), cleared ? 0x000000u : 0x555555u);
    // The handler answers false, so the area takes the click as usual.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(input));

    // A cleared placeholder never comes back.
    QTest::mouseClick(input->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(input->toPlainText(), cleared ? QString() : text);
}

// The copy buttons copy the text exactly as it stands, without trimming. The status message is set
// first so the test can show that copying leaves it alone.
void TestWinMain::copyButtonsCopyWholeUntrimmedText()
{
    const QString tikTok = "  #Lofi #Chill\n\n#Night  ";
    const QString youTube = "\tlofi, chill beats ";
    mWindow->txtTikTokHashtags()->setPlainText(tikTok);
    mWindow->txtYouTubeTags()->setPlainText(youTube);
    mWindow->SetBusyState(false, "Quick tags built");

    QTest::mouseClick(mWindow->btnCopyTikTok(), Qt::LeftButton);
    QCOMPARE(Clipboard::Text(), tikTok);
    QTest::mouseClick(mWindow->btnCopyYouTube(), Qt::LeftButton);
    QCOMPARE(Clipboard::Text(), youTube);

    // Copying leaves the status line alone and also works while busy.
    QCOMPARE(mWindow->lblStatus()->text(), QString("Quick tags built"));
    mWindow->SetBusyState(true, "Requesting AI inspiration...");
    QTest::mouseClick(mWindow->btnCopyTikTok(), Qt::LeftButton);
    QCOMPARE(Clipboard::Text(), tikTok);
}

// The dialog handler returns the chosen path, so a click saves straight to it. The suggested name
// drops the slash, colon and question mark: "Night/Drive: Live?" becomes "NightDrive Live.txt".
// The file keeps the raw title, and the TikTok text is trimmed to "#Lofi #Chill".
void TestWinMain::saveWritesTagsFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("tags.txt");
    mSaveAnswer = FolderItem(path);

    mWindow->txtTitle()->setText("Night/Drive: Live?");
    mWindow->txtTikTokHashtags()->setPlainText(" #Lofi #Chill \n");
    mWindow->txtYouTubeTags()->setPlainText("lofi, chill beats");
    QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);

    QCOMPARE(mSuggestedNames, QStringList{"NightDrive Live.txt"});
    QCOMPARE(ReadFile(path), TagsFile::Text("Night/Drive: Live?", "#Lofi #Chill", "lofi, chill beats"));
    // Splitting on '\n' gives eleven pieces whatever EndOfLine is, since both LF and CRLF end in
    // '\n'.
    QCOMPARE(ReadFile(path).split('\n').size(), 11);
    QVERIFY(mMessages.isEmpty());
}

// A pasted title turns its line breaks into blanks and keeps its tab. The trailing newline becomes
// a trailing blank, which the suggested name trims away along with turning the tab into a blank.
void TestWinMain::pastedMultiLineTitleKeepsTheTagsFileAtElevenLines()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("tags.txt");
    mSaveAnswer = FolderItem(path);
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));

    // Copied from a document or a spreadsheet cell, line breaks included.
    Clipboard::SetText("Line one\r\nLine two\tTabbed\nthree\n");
    mWindow->txtTitle()->setFocus();
    QTest::keySequence(mWindow->txtTitle(), QKeySequence::Paste);
    mWindow->txtTikTokHashtags()->setPlainText("#Lofi");
    QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);

    const QString title = "Line one Line two\tTabbed three ";
    QCOMPARE(mWindow->txtTitle()->text(), title);
    const QString saved = ReadFile(path);
    QCOMPARE(saved, TagsFile::Text(title, "#Lofi", ""));
    QCOMPARE(SplitLines(saved).size(), 11);
    // Rewriting every line ending to EndOfLine changes nothing, so the file uses a single kind of
    // line ending.
    QCOMPARE(ReplaceLineEndings(saved, EndOfLine()), saved); // no mixed line endings
    QCOMPARE(mSuggestedNames, QStringList{"Line one Line two Tabbed three.txt"});
    QVERIFY(mMessages.isEmpty());
}

// The old file holds 4096 bytes and the new text is far shorter. The equality shows that the file
// is replaced whole, with none of its old bytes left at the end. SaveTagsFile is called directly,
// so no dialog is involved.
void TestWinMain::saveReplacesExistingFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("tags.txt");
    WriteFile(path, QByteArray(4096, 'x'));

    mWindow->txtTitle()->setText("Short");
    mWindow->SaveTagsFile(FolderItem(path));

    QCOMPARE(ReadFile(path), TagsFile::Text("Short", "", ""));
    QVERIFY(mMessages.isEmpty());
}

void TestWinMain::saveUnderSuggestedName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addRow("long Japanese title") << QString::fromUtf8("夜の歌").repeated(30);
    QTest::addRow("long Latin title") << QString(300, 'x');
    QTest::addRow("leading dots") << "...Ready For It?";
}

// A name produced by SuggestedFileName must allow a first save and a second save over it. Long
// titles test that the suggested name leaves room for the save's temporary file.
void TestWinMain::saveUnderSuggestedName()
{
    QFETCH(QString, title);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString name = TagsFile::SuggestedFileName(title);
    const QString path = folder.filePath(name);
    mSaveAnswer = FolderItem(path);
    mWindow->txtTitle()->setText(title);

    // Saved new, then saved again over the first file.
    for (const char *tags : {"#First", "#Second"}) {
        mWindow->txtTikTokHashtags()->setPlainText(tags);
        QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);
        QVERIFY2(mMessages.isEmpty(), qPrintable(mMessages.join('\n')));
        QCOMPARE(ReadFile(path), TagsFile::Text(title, tags, ""));
    }
    QCOMPARE(mSuggestedNames.last(), name);
    // Listed as a plain, visible file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
}

// A blank title suggests the fallback name. The empty answer acts as a cancel, so the folder stays
// empty and no message appears.
void TestWinMain::saveCancelledWritesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    mSaveAnswer.reset();
    mWindow->txtTitle()->setText("   ");

    QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);

    QCOMPARE(mSuggestedNames, QStringList{"Quillora Tags.txt"});
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(mMessages.isEmpty());
}

void TestWinMain::saveFailureKeepsOldFileAndTellsWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The name is as long as the file system allows, so the temporary file the new text
    // goes to first cannot be made beside it.
    const QString path = folder.filePath(QString(251, 'n') + ".txt");
    const QByteArray old = "old tags\n";
    // The old content is written first so the test can show that a failed save leaves it as it
    // was.
    WriteFile(path, old);

    mWindow->txtTikTokHashtags()->setPlainText("#New");
    mWindow->SaveTagsFile(FolderItem(path));
    QCOMPARE(ReadFile(path), QString::fromUtf8(old));
    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().startsWith("The tags file could not be saved: "), qPrintable(mMessages.first()));
    // The message must carry more than its fixed opening, namely the reason for the failure.
    QVERIFY(mMessages.first().size() > QString("The tags file could not be saved: ").size());

    // A folder that does not exist fails the same way.
    mMessages.clear();
    mWindow->SaveTagsFile(FolderItem(folder.filePath("missing/tags.txt")));
    QCOMPARE(mMessages.size(), 1);
    // The save does not create folders that are missing along the path.
    QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
}

// The FileSizeCap lives in its own block, so the cap is lifted as soon as the failing click is
// done, before the retry below.
void TestWinMain::saveThatRunsOutOfRoomKeepsOldFileAndTellsWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("out-tags.txt");
    const QByteArray old = "Old title\n\n#Old #Tags\n";
    WriteFile(path, old);
    mSaveAnswer = FolderItem(path);
    mWindow->txtTitle()->setText("New title");
    mWindow->txtTikTokHashtags()->setPlainText("#New #Tags #That #Do #Not #Fit");

    {
        // Writes past 16 bytes fail, as they do on a full disk.
        const FileSizeCap cap(16);
        QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);
    }

    QCOMPARE(mMessages.size(), 1);
    QVERIFY2(mMessages.first().startsWith("The tags file could not be saved: "), qPrintable(mMessages.first()));
    QVERIFY2(mMessages.first().contains(FileSizeCap::ErrorText()), qPrintable(mMessages.first()));
    QCOMPARE(ReadFile(path), QString::fromUtf8(old));
    // Listing hidden files as well shows that no temporary file was left beside the tags file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out-tags.txt"});

    // Once there is room again, the same save goes through.
    mMessages.clear();
    // mSaveAnswer still holds the same path, so this click repeats the save that failed.
    QTest::mouseClick(mWindow->btnSaveToFile(), Qt::LeftButton);
    QVERIFY(mMessages.isEmpty());
    QCOMPARE(ReadFile(path), TagsFile::Text("New title", "#New #Tags #That #Do #Not #Fit", ""));
}

// A recording handler stands in for the real URL opener and is removed again right after the
// command. RunCommand reports whether it handled the command name.
void TestWinMain::userGuideOpensFileBesideExecutable()
{
    QList<QUrl> opened;
    SetShowURLHandler([&opened](const QUrl &url) { opened << url; });
    const bool handled = mWindow->MenuBar()->RunCommand("HelpUserDocumentation");
    SetShowURLHandler({});

    QVERIFY(handled);
    const QString guide = QCoreApplication::applicationDirPath() + "/User.html";
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    // The build puts the guide there.
    QVERIFY(ReadFile(guide).contains("Groq Key.txt"));
}

void TestWinMain::missingUserGuideIsReported()
{
    // A folder of its own without the guide; the build's guide stays where it is.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    winMain::SetUserGuideFolderForTesting(FolderItem(folder.path()));
    // The guard restores the default guide folder when the test leaves, even if a QVERIFY returns
    // early.
    const auto restore = qScopeGuard([] { winMain::SetUserGuideFolderForTesting(std::nullopt); });
    QList<QUrl> opened;
    SetShowURLHandler([&opened](const QUrl &url) { opened << url; });

    QVERIFY(mWindow->MenuBar()->RunCommand("HelpUserDocumentation"));
    SetShowURLHandler({});

    QVERIFY(opened.isEmpty());
    // The message shows the path with native separators, so the expected text is converted the
    // same way.
    const QString guide = QDir::toNativeSeparators(folder.filePath("User.html"));
    QCOMPARE(mMessages, QStringList{"The user guide is missing. It was looked for here: " + guide});
    // The guide beside the executable is never touched, because only the lookup folder was
    // redirected.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/User.html"));
}

// The lookup tries the cached key first, then the client's key trimmed, then the key file. An
// empty after-column means the value must be unchanged. In "key from file", the blank line is
// skipped and "  gsk_file  " is trimmed to gsk_file, which is then stored in both the cache and
// the client. In "client key, trimmed", the cache gets the trimmed key while the client keeps its
// own untrimmed text.
void TestWinMain::keyLookup_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("clientKey");
    QTest::addColumn<QString>("folder"); // "none": no folder; "missing": a folder that does not exist
    QTest::addColumn<QVariant>("file");  // file bytes, a QStringList{"dir"} for a folder of that name, or none
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("clientKeyAfter");

    const QVariant noFile;
    QTest::addRow("stored key wins") << "gsk_stored"
                                     << "gsk_client"
                                     << "temp" << QVariant(QByteArray("gsk_file")) << "gsk_stored"
                                     << "gsk_stored"
                                     << "gsk_client";
    QTest::addRow("client key, trimmed") << " "
                                         << "  gsk_client \t"
                                         << "temp" << QVariant(QByteArray("gsk_file")) << "gsk_client"
                                         << "gsk_client"
                                         << "  gsk_client \t";
    QTest::addRow("no folder") << ""
                               << ""
                               << "none" << noFile << ""
                               << ""
                               << "";
    QTest::addRow("folder missing") << ""
                                    << ""
                                    << "missing" << noFile << ""
                                    << ""
                                    << "";
    QTest::addRow("no key file") << ""
                                 << ""
                                 << "temp" << noFile << ""
                                 << ""
                                 << "";
    QTest::addRow("key from file") << ""
                                   << ""
                                   << "temp" << QVariant(QByteArray("my key:\r\n\r\n  gsk_file  \r\n")) << "gsk_file"
                                   << "gsk_file"
                                   << "gsk_file";
    QTest::addRow("empty file") << ""
                                << ""
                                << "temp" << QVariant(QByteArray()) << ""
                                << ""
                                << "";
    QTest::addRow("blank lines only") << ""
                                      << ""
                                      << "temp" << QVariant(QByteArray(" \r\n\t\n\r")) << ""
                                      << ""
                                      << "";
    QTest::addRow("no line passes") << ""
                                    << ""
                                    << "temp" << QVariant(QByteArray("key\nnote")) << ""
                                    << ""
                                    << "";
    // As saved by editors that write a byte-order mark, Windows Notepad's "Unicode" among them.
    const auto withMark = [](const char *mark, QStringConverter::Encoding encoding) {
        // QStringEncoder writes no byte-order mark unless asked to, so the mark is added by hand
        // exactly once, ahead of the encoded lines.
        return QVariant(QByteArray(mark) + QByteArray(QStringEncoder(encoding)(u"my key:\r\ngsk_file\r\n")));
    };
    QTest::addRow("UTF-8 with mark") << ""
                                     << ""
                                     << "temp" << withMark("\xEF\xBB\xBF", QStringConverter::Utf8) << "gsk_file"
                                     << "gsk_file"
                                     << "gsk_file";
    QTest::addRow("UTF-16LE with mark") << ""
                                        << ""
                                        << "temp" << withMark("\xFF\xFE", QStringConverter::Utf16LE) << "gsk_file"
                                        << "gsk_file"
                                        << "gsk_file";
    QTest::addRow("UTF-16BE with mark") << ""
                                        << ""
                                        << "temp" << withMark("\xFE\xFF", QStringConverter::Utf16BE) << "gsk_file"
                                        << "gsk_file"
                                        << "gsk_file";
    // Bytes that are not text in the file's encoding: the key line is no key.
    QTest::addRow("UTF-8 with a stray byte") << ""
                                             << ""
                                             << "temp" << QVariant(QByteArray("my key:\r\ngsk_caf\xE9\r\n")) << ""
                                             << ""
                                             << "";
    // A lone last byte cannot form a UTF-16 code unit, so the file's text is not valid UTF-16.
    QTest::addRow("UTF-16LE with an odd last byte")
        << ""
        << ""
        << "temp"
        << QVariant(QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"gsk_caf")) + "e")
        << ""
        << ""
        << "";
    QTest::addRow("UTF-16BE with half a surrogate pair")
        << ""
        << ""
        << "temp"
        << QVariant(QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(u"gsk_caf"))
                    + QByteArray("\xD8\x3C\x00"
                                 "f",
                                 4))
        << ""
        << ""
        << "";
    // A folder with the key file's name exists, so opening it as a file for reading fails.
    QTest::addRow("unreadable key file") << ""
                                         << ""
                                         << "temp" << QVariant(QStringList{"dir"}) << ""
                                         << ""
                                         << "";
}

void TestWinMain::keyLookup()
{
    QFETCH(QString, stored);
    QFETCH(QString, clientKey);
    QFETCH(QString, folder);
    QFETCH(QVariant, file);
    QFETCH(QString, result);
    QFETCH(QString, storedAfter);
    QFETCH(QString, clientKeyAfter);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString keyPath = temp.filePath("Groq Key.txt");
    // The file column becomes real bytes, a folder standing in the file's place, or nothing at
    // all.
    if (file.metaType() == QMetaType::fromType<QByteArray>())
        WriteFile(keyPath, file.toByteArray());
    else if (file.metaType() == QMetaType::fromType<QStringList>())
        QVERIFY(QDir(temp.path()).mkdir("Groq Key.txt"));

    // "none" passes an empty FolderItem, and "missing" passes a path that was never created.
    if (folder == "none")
        winMain::SetKeyFileFolderForTesting(FolderItem());
    else if (folder == "missing")
        winMain::SetKeyFileFolderForTesting(FolderItem(temp.filePath("gone")));
    else
        winMain::SetKeyFileFolderForTesting(FolderItem(temp.path()));

    mWindow->mCachedGroqKey = stored;
    mWindow->Groq()->SetAPIKey(clientKey);

    QCOMPARE(mWindow->LoadGroqApiKey(), result);
    // Empty after-columns mean the value must stay as it was set before the call.
    QCOMPARE(mWindow->mCachedGroqKey, storedAfter.isEmpty() ? stored : storedAfter);
    QCOMPARE(mWindow->Groq()->APIKey(), clientKeyAfter.isEmpty() ? clientKey : clientKeyAfter);
}

// A lookup that finds no key caches nothing, so each call reads the folder again. The first key
// found is cached and also given to the client, after which the file is no longer read.
void TestWinMain::keyLookupLooksAgainUntilFoundThenKeepsKey()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    winMain::SetKeyFileFolderForTesting(FolderItem(temp.path()));
    const QString keyPath = temp.filePath("Groq Key.txt");

    QVERIFY(mWindow->LoadGroqApiKey().isEmpty());
    // A file holding only a blank line still gives no key.
    WriteFile(keyPath, "\n");
    QVERIFY(mWindow->LoadGroqApiKey().isEmpty());

    // Created or fixed while the program runs: the next call finds it.
    WriteFile(keyPath, "gsk_first\n");
    QCOMPARE(mWindow->LoadGroqApiKey(), QString("gsk_first"));

    // Once found, the key stays, whatever happens to the file.
    WriteFile(keyPath, "gsk_second\n");
    QCOMPARE(mWindow->LoadGroqApiKey(), QString("gsk_first"));
    QVERIFY(QFile::remove(keyPath));
    QCOMPARE(mWindow->LoadGroqApiKey(), QString("gsk_first"));
    QCOMPARE(mWindow->Groq()->APIKey(), QString("gsk_first"));
}

void TestWinMain::keyFileThatIsAFifoBlocksNothing()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString keyPath = temp.filePath("Groq Key.txt");
    // Opening a FIFO for reading blocks until a writer opens the other end, so a lookup that
    // simply opened the file would hang here.
    QCOMPARE(mkfifo(QFile::encodeName(keyPath).constData(), 0600), 0);
    winMain::SetKeyFileFolderForTesting(FolderItem(temp.path()));
    FifoHangGuard guard(keyPath);

    // Opening the window looks for the key, and so does every AI boost until one is found.
    mWindow.reset();
    // The window is rebuilt after the FIFO and the guard exist, because construction already runs
    // the key lookup.
    mWindow = std::make_unique<winMain>();
    mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(mWindow->isVisible());
    QCOMPARE(mWindow->LoadGroqApiKey(), QString());
    // Finish reports whether the lookup had to be released from waiting on the FIFO.
    QVERIFY2(!guard.Finish(), "the key lookup waited for a writer on the FIFO");
    QVERIFY(mWindow->mCachedGroqKey.isEmpty());
    QVERIFY(mWindow->Groq()->APIKey().isEmpty());
}

void TestWinMain::closingOrExitQuitsWithZero_data()
{
    QTest::addColumn<bool>("useExit");
    QTest::addRow("closing the window") << false;
    QTest::addRow("File > Exit") << true;
}

// Instance returns the same window on each call, and the QPointer turns null once that window is
// deleted. The single-shot timer runs only after RunEventLoop has started, so the close or the
// Exit command happens inside the loop, whose exit code must be zero even with another window open
// and an AI reply still awaited.
void TestWinMain::closingOrExitQuitsWithZero()
{
    QFETCH(bool, useExit);

    mWindow.reset();
    // mWindow was reset first, so this window comes only from Instance.
    QPointer<winMain> window = winMain::Instance();
    QVERIFY(window);
    QCOMPARE(winMain::Instance(), window.data());
    // Another window stays open: the main window still ends the program.
    auto other = std::make_unique<DesktopWindow>();
    other->setAttribute(Qt::WA_DeleteOnClose, false);
    other->Show();
    // Quitting must not wait for a reply that may never come.
    window->mAwaitingAI = true;

    QTimer::singleShot(0, window, [window, useExit] {
        if (useExit)
            window->MenuBar()->RunCommand("FileQuit");
        else
            window->close();
    });
    QCOMPARE(RunEventLoop(*App::Instance(), window), 0);
    // The null pointer shows that the main window was deleted when the program quit.
    QVERIFY(!window);
}

// Builds the test program's main function around the fixture.
QUILLORA_APP_TEST_MAIN(TestWinMain)
#include "tst_winmain.moc"
