// The quick-build button on the real main window: placeholders (and text the user puts
// into them), the refusal, both result areas, the status line and the buttons.

#include "desktop/files/FolderItem.h"
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopMenuItem.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "tests/support/AppTestMain.h"
#include "ui/mainwindow/winMain.h"

#include <QDateTime>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// These are the exact texts an untouched description area and keywords area show, plus the refusal
// message. The tests compare against them directly, so any change of wording in the window must be
// copied here.
const QString descriptionPlaceholder = QStringLiteral("Hook, story, line...");
const QString keywordsPlaceholder = QStringLiteral("Enter keywords, key phrase, and/or key line...");
const QString refusal = QStringLiteral("Describe the clip or add a few keywords first.");

} // namespace

// Each test gets a fresh main window, built in init and destroyed in cleanup. MessageBox output is
// caught in mMessages instead of being shown, so a refusal can be checked as a string.
class TestQuickGeneratorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedPlaceholdersAreClearedThenRefused();
    void inputReplacesUntouchedPlaceholder_data();
    void inputReplacesUntouchedPlaceholder();
    void inputCheck_data();
    void inputCheck();
    void buildReplacesBothAreasAndReportsTime();
    void secondPressFollowsNewContentType();

private:
    void pressQuickBuild();

    // Owned here; because init turns off delete-on-close, the reset in cleanup is what deletes the
    // window.
    std::unique_ptr<winMain> mWindow;
    // An empty temporary folder given to the window as its key-file folder, so it finds no key
    // file there.
    QTemporaryDir mNoKeyFolder;
    // The texts passed to MessageBox during the current test, cleared in init.
    QStringList mMessages;
};

void TestQuickGeneratorWindow::initTestCase()
{
    QVERIFY(mNoKeyFolder.isValid());
    // Opening looks the API key up: keep a developer's key out of the run.
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));
    // The environment variable is removed as well, so the environment cannot supply a key either.
    qunsetenv("GROQ_API_KEY");
    // The handler is registered once for the whole run; the captured test object outlives every
    // window.
    MessageBox::SetTestHandler([this](const QString &text) { mMessages << text; });
}

void TestQuickGeneratorWindow::init()
{
    mMessages.clear();
    mWindow = std::make_unique<winMain>();
    // If the window deleted itself on close, the unique_ptr would later delete it a second time.
    mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    // An active window is needed for the focus and key events the tests send.
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
}

void TestQuickGeneratorWindow::cleanup()
{
    mWindow.reset();
}

void TestQuickGeneratorWindow::pressQuickBuild()
{
    DesktopCustomButton *button = mWindow->btnGenerateQuick();
    // Clicking the centre of the button's own rect keeps the click inside the custom button
    // whatever its size.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void TestQuickGeneratorWindow::untouchedPlaceholdersAreClearedThenRefused()
{
    QCOMPARE(mWindow->txtDescription()->toPlainText(), descriptionPlaceholder);
    QCOMPARE(mWindow->txtKeywords()->toPlainText(), keywordsPlaceholder);
    // These fields are filled beforehand so the test can show that a refusal leaves them alone.
    mWindow->txtTikTokHashtags()->setPlainText(QStringLiteral("#Earlier"));
    mWindow->txtYouTubeTags()->setPlainText(QStringLiteral("earlier tag"));
    mWindow->txtGenres()->setText(QStringLiteral("synthwave"));
    // Focus is moved elsewhere first, so the focus check below proves the refusal itself puts the
    // cursor in the description.
    mWindow->popupVideoType()->setFocus();

    pressQuickBuild();

    // One refusal arrives through MessageBox, and both placeholders are cleared to empty text in
    // black.
    QCOMPARE(mMessages, QStringList{refusal});
    for (DesktopTextArea *area : {mWindow->txtDescription(), mWindow->txtKeywords()}) {
        QCOMPARE(area->toPlainText(), QString());
        QCOMPARE(area->TextColor().RGB(), 0x000000u);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->txtDescription()));
    // Nothing else changes.
    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText(), QStringLiteral("#Earlier"));
    QCOMPARE(mWindow->txtYouTubeTags()->toPlainText(), QStringLiteral("earlier tag"));
    QCOMPARE(mWindow->lblStatus()->text(), QStringLiteral("Ready for input"));
    QVERIFY(mWindow->btnGenerateQuick()->isEnabled());

    // A cleared placeholder does not come back with a second refusal.
    pressQuickBuild();
    QCOMPARE(mMessages, (QStringList{refusal, refusal}));
    QCOMPARE(mWindow->txtDescription()->toPlainText(), QString());
}

// The way string picks a branch in the test; area names the one area expected to change, and text
// is what that area holds afterwards.
void TestQuickGeneratorWindow::inputReplacesUntouchedPlaceholder_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("area"); // the area the user edits; blank: none changes
    QTest::addColumn<QString>("text"); // that area's text afterwards

    const QString input = QStringLiteral("synthwave, retro");
    // clang-format off
    QTest::addRow("window just opened, title typed") << "none" << "" << "";
    QTest::addRow("Tab, then keys that put no text in") << "no text" << "" << "";
    QTest::addRow("Tab, then Alt+Return, which Qt types nothing for") << "Alt+Return" << "" << "";
    QTest::addRow("Tab, then typing") << "type" << "txtKeywords" << input;
    QTest::addRow("Tab, then the paste shortcut") << "paste shortcut" << "txtKeywords" << input;
    QTest::addRow("Tab, then Edit > Paste") << "paste command" << "txtKeywords" << input;
    QTest::addRow("Tab, then an input method") << "input method" << "txtKeywords" << input;
    QTest::addRow("drop on the keywords") << "drop" << "txtKeywords" << input;
    QTest::addRow("drop on the description") << "drop" << "txtDescription" << input;
    QTest::addRow("Tab, Delete, then typing") << "Delete" << "txtKeywords" << input;
    QTest::addRow("Tab, End, Backspace, then typing") << "Backspace at the end" << "txtKeywords" << input;
    QTest::addRow("Tab, a word deleted, then typing") << "word deletion" << "txtKeywords" << input;
    QTest::addRow("Tab, a word cut, then typing") << "cut" << "txtKeywords" << input;
    QTest::addRow("Tab, a word removed by Edit > Delete, then typing") << "delete command" << "txtKeywords" << input;
    QTest::addRow("Tab, a word cut from the context menu, then typing") << "context cut" << "txtKeywords" << input;
    QTest::addRow("Tab, a character outside the BMP, then typing")
        << "outside the BMP" << "txtKeywords" << QStringLiteral("😀") + input;
    // Super with S does type an s here, which is why the test then types the input minus its first
    // letter.
    QTest::addRow("Tab, Super with a letter, then typing") << "Super" << "txtKeywords" << input;
    // Return counts as input, so its newline stays in front of the typed text.
    QTest::addRow("Tab, Return, then typing") << "Return" << "txtKeywords" << "\n" + input;
    QTest::addRow("press on the description's frame, Tab, then typing")
        << "frame, Tab" << "txtDescription" << "\t" + input;
    QTest::addRow("Tab, Select All, Backspace, then typing") << "all deleted" << "txtKeywords" << input;
    // clang-format on
}

void TestQuickGeneratorWindow::inputReplacesUntouchedPlaceholder()
{
    QFETCH(QString, way);
    QFETCH(QString, area);
    QFETCH(QString, text);
    const QString input = QStringLiteral("synthwave, retro");
    const QList<std::pair<DesktopTextArea *, QString>> areas
        = {{mWindow->txtDescription(), descriptionPlaceholder}, {mWindow->txtKeywords(), keywordsPlaceholder}};

    // The focus the window gives at start-up leaves both placeholders.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->popupVideoType()));
    QTest::mouseClick(mWindow->txtTitle(), Qt::LeftButton);
    QTest::keyClicks(mWindow->txtTitle(), QStringLiteral("Night Drive"));
    // Rows with no area still send their keys to the keywords area, and both placeholders must
    // survive them.
    auto *target = mWindow->ObjectNamed<DesktopTextArea>(area.isEmpty() ? QStringLiteral("txtKeywords") : area);
    if (way == "frame, Tab") {
        // The frame is outside the viewport, where the mouse rule does not reach.
        QTest::mouseClick(mWindow->windowHandle(), Qt::LeftButton, {}, target->mapTo(mWindow.get(), QPoint(0, 0)));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(target));
        QCOMPARE(target->toPlainText(), descriptionPlaceholder);
    } else if (way != "drop" && way != "none") {
        // The Tab goes to whatever has focus, as a user's would, and moves from the title to the
        // keywords area.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->txtKeywords()));
    }
    // Ctrl+Right steps past the first word of the placeholder and Ctrl+Shift+Right selects the
    // next word, which the cut row confirms is "keywords".
    const auto selectSecondWord = [target] {
        QTest::keyClick(target, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(target->textCursor().hasSelection());
    };
    // Set for every row so that both paste rows insert the input.
    Clipboard::SetText(input);
    // An arrow, Select All, Copy, Escape and a lone Shift all leave the text unchanged, so the
    // placeholder must survive them.
    if (way == "no text") {
        QTest::keyClick(target, Qt::Key_Right);
        QTest::keySequence(target, QKeySequence::SelectAll);
        QTest::keySequence(target, QKeySequence::Copy);
        QTest::keyClick(target, Qt::Key_Escape);
        QTest::keyClick(target, Qt::Key_Shift);
    } else if (way == "Alt+Return") {
        QTest::keyClick(target, Qt::Key_Return, Qt::AltModifier);
    } else if (way == "type") {
        QTest::keyClicks(target, input);
    } else if (way == "paste shortcut") {
        QTest::keySequence(target, QKeySequence::Paste);
    } else if (way == "paste command") {
        mWindow->MenuBar()->Item(QStringLiteral("EditPaste"))->trigger();
    } else if (way == "input method") {
        // Preedit text alone is not committed; only the commit event puts the input into the area.
        QInputMethodEvent composing(input.left(5), {});
        QApplication::sendEvent(target, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(input);
        QApplication::sendEvent(target, &commit);
    } else if (way == "drop") {
        // As the platform delivers a drop: to the window, which finds the widget under it.
        QMimeData data;
        data.setText(input);
        QWindow *window = mWindow->windowHandle();
        // The point is 20, 20 inside the target's viewport, mapped into the window's coordinates
        // where the events are sent.
        const QPointF at = target->viewport()->mapTo(mWindow.get(), QPoint(20, 20));
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // Both events must be accepted; if they were not, the drop reached no editor.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QVERIFY(drop.isAccepted());
    } else if (way != "none") {
        // An edit, then the rest of the text typed.
        QString rest = input;
        if (way == "Delete") {
            // Delete at the start is an edit made before any text, and it must still replace the
            // whole placeholder rather than remove its first letter.
            QTest::keyClick(target, Qt::Key_Delete);
        } else if (way == "Backspace at the end") {
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (way == "word deletion") {
            QTest::keySequence(target, QKeySequence::DeleteEndOfWord);
        } else if (way == "cut") {
            selectSecondWord();
            QTest::keySequence(target, QKeySequence::Cut);
            // The cut took a word out of the placeholder, yet afterwards the area holds only the
            // typed input.
            QCOMPARE(Clipboard::Text(), QStringLiteral("keywords"));
        } else if (way == "delete command") {
            selectSecondWord();
            mWindow->MenuBar()->Item(QStringLiteral("EditClear"))->trigger();
        } else if (way == "context cut") {
            selectSecondWord();
            // The menu is opened for a keyboard reason at 5, 5 in the viewport, and its cut action
            // is found by the standard edit-cut object name.
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(target->viewport(), &request);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QList<QAction *> items = menu->actions();
            const auto cut = std::find_if(items.begin(), items.end(), [](const QAction *item) {
                return item->objectName() == QStringLiteral("edit-cut");
            });
            QVERIFY(cut != items.end());
            (*cut)->trigger();
            // Closed so that no popup is left open while the rest of the text is typed.
            menu->close();
        } else if (way == "outside the BMP") {
            // A key with no key code whose text is one character made of two UTF-16 units; that
            // character is kept in front of the typed text.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QStringLiteral("😀"), Qt::NoModifier);
        } else if (way == "Super") {
            QTest::keyClick(target, Qt::Key_S, Qt::MetaModifier);
            rest = input.mid(1);
        } else if (way == "Return") {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (way == "frame, Tab") {
            QTest::keyClick(target, Qt::Key_Tab);
        } else if (way == "all deleted") {
            QTest::keySequence(target, QKeySequence::SelectAll);
            QTest::keyClick(target, Qt::Key_Backspace);
        } else {
            // An unknown way fails the row instead of passing with the placeholders untouched.
            QFAIL(qPrintable("no such way: " + way));
        }
        QTest::keyClicks(target, rest);
    }

    // Only the named area may differ: it holds the expected text in 0x000000, and the other area
    // keeps its placeholder in 0x555555.
    for (const auto &[each, placeholder] : areas) {
        const bool edited = each->objectName() == area;
        QCOMPARE(each->toPlainText(), edited ? text : placeholder);
        QCOMPARE(each->TextColor().RGB(), edited ? 0x000000u : 0x555555u);
    }

    pressQuickBuild();
    QVERIFY(mMessages.isEmpty());
    // The build must run without a refusal and use the title. "synthwave" appears only when a row
    // put the input into an area, and no word from a placeholder may leak into the tags.
    const QString tags = mWindow->txtTikTokHashtags()->toPlainText() + '\n' + mWindow->txtYouTubeTags()->toPlainText();
    QVERIFY2(tags.contains(QStringLiteral("Night Drive")), qPrintable(tags));
    QCOMPARE(tags.contains(QStringLiteral("synthwave"), Qt::CaseInsensitive), !area.isEmpty());
    for (const QString word : {"Enter", "Keyword", "Phrase", "Hook", "Story", "Line"})
        QVERIFY2(!tags.contains(word, Qt::CaseInsensitive), qPrintable(tags));
}

void TestQuickGeneratorWindow::inputCheck_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<bool>("builds");
    QTest::addColumn<QString>("descriptionAfter");

    // White space alone counts as empty and is refused, but the description is left as typed
    // because it is not the placeholder.
    QTest::addRow("white space only") << " \t "
                                      << "\n  \n"
                                      << "   " << false << "\n  \n";
    // The placeholder is recognised whatever its case, and it is cleared before the refusal.
    QTest::addRow("placeholder in capitals is cleared") << "" << descriptionPlaceholder.toUpper() << "" << false << "";
    // A leading blank makes the description the user's own text, so the build runs and the
    // description keeps that text unchanged.
    QTest::addRow("placeholder with a blank is the user's text")
        << ""
        << " " + descriptionPlaceholder << keywordsPlaceholder << true << " " + descriptionPlaceholder;
    QTest::addRow("title alone") << "Night"
                                 << ""
                                 << "" << true << "";
    QTest::addRow("keywords alone") << ""
                                    << ""
                                    << "lofi" << true << "";
    // Separators alone in the title still count as input, so the build runs.
    QTest::addRow("separators only") << "#;,/"
                                     << ""
                                     << "" << true << "";
}

void TestQuickGeneratorWindow::inputCheck()
{
    QFETCH(QString, title);
    QFETCH(QString, description);
    QFETCH(QString, keywords);
    QFETCH(bool, builds);
    QFETCH(QString, descriptionAfter);

    // The other four fields never count towards the check.
    mWindow->txtGenres()->setText(QStringLiteral("rock"));
    mWindow->txtMood()->setText(QStringLiteral("calm"));
    mWindow->txtAudience()->setText(QStringLiteral("everyone"));
    mWindow->txtCallToAction()->setText(QStringLiteral("follow"));
    mWindow->txtTitle()->setText(title);
    mWindow->txtDescription()->setPlainText(description);
    mWindow->txtKeywords()->setPlainText(keywords);

    pressQuickBuild();

    // A build shows no message, sets a status that starts with "Quick tags built " and ends the
    // hashtags with the fixed closing tag; a refusal does none of these.
    QCOMPARE(mMessages, builds ? QStringList() : QStringList{refusal});
    QCOMPARE(mWindow->txtDescription()->toPlainText(), descriptionAfter);
    QCOMPARE(mWindow->lblStatus()->text().startsWith(QStringLiteral("Quick tags built ")), builds);
    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText().endsWith(QStringLiteral("#Quillora")), builds);
}

void TestQuickGeneratorWindow::buildReplacesBothAreasAndReportsTime()
{
    mWindow->txtTitle()->setText(QStringLiteral("Midnight Drive"));
    mWindow->txtDescription()->setPlainText(QStringLiteral("A lo-fi ride\nthrough the city"));
    // Words repeated across fields, ignoring case, appear once: Drive, Synthwave and "midnight
    // drive" add no second hashtag, and "lo-fi" becomes LoFi.
    mWindow->txtKeywords()->setPlainText(QStringLiteral("night drive; synthwave, midnight drive"));
    mWindow->txtGenres()->setText(QStringLiteral("Synthwave"));
    mWindow->txtMood()->setText(QStringLiteral("calm"));
    mWindow->txtAudience()->setText(QStringLiteral("drivers"));
    mWindow->txtCallToAction()->setText(QStringLiteral("follow"));
    // An earlier AI result with its hook line is replaced whole.
    mWindow->txtTikTokHashtags()->setPlainText(QStringLiteral("A hook.\n\n#Old #Tags"));
    mWindow->txtYouTubeTags()->setPlainText(QStringLiteral("A hook.\n\nold, tags"));
    // Disabled by hand: the build ends with both generate buttons enabled.
    mWindow->btnGenerateAI()->setEnabled(false);

    // The times taken before and after the press bound the timestamp written into the status.
    const QDateTime before = QDateTime::currentDateTime();
    pressQuickBuild();
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(mMessages, QStringList());
    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText(),
             QStringLiteral("#Midnight #Drive #A #LoFi #Ride #Through #The #City #Night #Synthwave #Calm "
                            "#Drivers #Follow #MusicVideo #OfficialVideo #Visuals #DirectorLife #FYP #Viral "
                            "#Quillora"));
    QCOMPARE(mWindow->txtYouTubeTags()->toPlainText(),
             QStringLiteral("Midnight Drive, night drive, synthwave, A lo-fi ride through the city, calm, "
                            "follow, drivers, official music video, cinematic visuals, Music Video, "
                            "tiktok trend inspiration"));

    const QString status = mWindow->lblStatus()->text();
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^Quick tags built (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)$"))
              .match(status);
    QVERIFY2(match.hasMatch(), qPrintable(status));
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(stamp.isValid());
    // before is rounded down to the whole second because the stamp has no milliseconds; a press at
    // 12:00:00.700 still allows a stamp of 12:00:00.
    QVERIFY(stamp >= before.addMSecs(-before.time().msec()));
    QVERIFY(stamp <= after);

    // The quick build must leave both flags false and enable the AI button again, even though the
    // test disabled it.
    QVERIFY(!mWindow->mIsBusy);
    QVERIFY(mWindow->btnGenerateQuick()->isEnabled());
    QVERIFY(mWindow->btnGenerateAI()->isEnabled());
    QVERIFY(!mWindow->mAwaitingAI);
}

void TestQuickGeneratorWindow::secondPressFollowsNewContentType()
{
    mWindow->txtTitle()->setText(QStringLiteral("Viral"));
    pressQuickBuild();
    // This edit by the user is overwritten by the next build.
    mWindow->txtTikTokHashtags()->setPlainText(QStringLiteral("edited by the user"));

    // Choosing row 2 shows "Focus: Other Video" in the status at once, and the next build uses
    // that type's fixed tags instead of the music-video ones.
    mWindow->popupVideoType()->SetSelectedRowIndex(2);
    QCOMPARE(mWindow->lblStatus()->text(), QStringLiteral("Focus: Other Video"));
    pressQuickBuild();

    QCOMPARE(mWindow->txtTikTokHashtags()->toPlainText(),
             QStringLiteral("#Viral #ViralVideo #ContentCreator #CreatorTips #FYP #Quillora"));
    QCOMPARE(mWindow->txtYouTubeTags()->toPlainText(),
             QStringLiteral("Viral, viral video idea, Other Video, tiktok trend inspiration"));
    QVERIFY(mWindow->lblStatus()->text().startsWith(QStringLiteral("Quick tags built ")));
}

QUILLORA_APP_TEST_MAIN(TestQuickGeneratorWindow)
#include "tst_quickgenerator_window.moc"
