// The main window as built: its objects, frame, geometry, texts, colours, focus order
// and the chat client's settings.

#include "app/MainMenuBar.h"
#include "chatclient/GroqAPI.h"
#include "desktop/widgets/DesktopCheckBox.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopPopupMenu.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "tests/support/AppTestMain.h"
#include "ui/mainwindow/winMain.h"

#include <QFontDatabase>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// Sizes of the default font unit may land as points or as pixels; either way the
// number is the one the settings gave.
int FontSize(const QWidget *widget)
{
    // A font set in pixels reports pointSize() as -1, and one set in points reports pixelSize() as
    // -1, so whichever is positive is taken: setPixelSize(14) gives 14 and a 12-point font gives
    // 12. A caller cannot tell which unit it got.
    const QFont font = widget->font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSize();
}

} // namespace

// Each test function works on a fresh window from init(). The empty temporary folder and the unset
// variable from initTestCase() keep any real key out of the window's start-up key lookup.
class TestWinMainLayout : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() once before everything, and runs init() and cleanup() around
    // every test function and around every data row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void objectsInCreationOrderWithTheirClasses();
    void frame();
    // QtTest pairs each _data slot with the slot of the same name without the suffix, and runs
    // that slot once per added row.
    void geometry_data();
    void geometry();
    void labels_data();
    void labels();
    void inputsAndResults();
    void buttons();
    void tabReachesOnlyKeywords();
    void groqSettings();
    void apiKeyComesFromEnvironment_data();
    void apiKeyComesFromEnvironment();

private:
    // The fixture owns the window, so it is destroyed at cleanup() rather than by Qt.
    std::unique_ptr<winMain> mWindow;
    // The folder is created when the fixture is built and removed when it is destroyed; nothing is
    // ever written into it.
    QTemporaryDir mNoKeyFolder;
};

void TestWinMainLayout::initTestCase()
{
    // A failure in initTestCase() skips every test function, so no window is built without the
    // key-free folder in place.
    QVERIFY(mNoKeyFolder.isValid());
    // Opening looks the key up: keep a developer's key file or variable out of the run.
    winMain::SetKeyFileFolderForTesting(FolderItem(mNoKeyFolder.path()));
    // Removed once here. apiKeyComesFromEnvironment sets the variable for its own rows and removes
    // it again straight after.
    qunsetenv("GROQ_API_KEY");
}

void TestWinMainLayout::init()
{
    // Because this runs before each data row, the window never sees a variable set later inside a
    // row.
    mWindow = std::make_unique<winMain>();
    // Without this, closing the window would delete it under the unique_ptr, and reset() would
    // delete it a second time.
    mWindow->setAttribute(Qt::WA_DeleteOnClose, false);
}

void TestWinMainLayout::cleanup()
{
    mWindow.reset();
}

void TestWinMainLayout::objectsInCreationOrderWithTheirClasses()
{
    // The position of each name matters, because the whole list is compared at once and not as a
    // set; for example, txtKeywords comes after lblStatus.
    const QStringList order = {
        "Groq",
        "lblHeading",
        "lblSubheading",
        "lblVideoType",
        "popupVideoType",
        "lblDescription",
        "txtDescription",
        "lblKeywords",
        "txtTitle",
        "lblMood",
        "txtMood",
        "lblAudience",
        "txtAudience",
        "lblCallToAction",
        "txtCallToAction",
        "chkIncludeHooks",
        "chkBoostCommunity",
        "lblTikTok",
        "txtTikTokHashtags",
        "lblYouTube",
        "txtYouTubeTags",
        "lblStatus",
        "txtKeywords",
        "lbltitle",
        "txtGenres",
        "lblGenre",
        "btnCopyTikTok",
        "btnCopyYouTube",
        "btnGenerateAI",
        "btnGenerateQuick",
        "btnSaveToFile",
    };
    // Comparing two QStringLists fails on any difference in length, order or spelling, and reports
    // the first differing entry.
    QCOMPARE(mWindow->ControlNames(), order);

    winMain &w = *mWindow;
    // Listed in the same order as the names, so index i here and in the list of names refers to
    // the same control.
    const QList<QObject *> accessors = {
        w.Groq(),
        w.lblHeading(),
        w.lblSubheading(),
        w.lblVideoType(),
        w.popupVideoType(),
        w.lblDescription(),
        w.txtDescription(),
        w.lblKeywords(),
        w.txtTitle(),
        w.lblMood(),
        w.txtMood(),
        w.lblAudience(),
        w.txtAudience(),
        w.lblCallToAction(),
        w.txtCallToAction(),
        w.chkIncludeHooks(),
        w.chkBoostCommunity(),
        w.lblTikTok(),
        w.txtTikTokHashtags(),
        w.lblYouTube(),
        w.txtYouTubeTags(),
        w.lblStatus(),
        w.txtKeywords(),
        w.lbltitle(),
        w.txtGenres(),
        w.lblGenre(),
        w.btnCopyTikTok(),
        w.btnCopyYouTube(),
        w.btnGenerateAI(),
        w.btnGenerateQuick(),
        w.btnSaveToFile(),
    };
    for (int i = 0; i < order.size(); ++i) {
        // The message names the control, so a null accessor shows which one failed.
        QVERIFY2(accessors.at(i), qPrintable(order.at(i)));
        // Pointer identity: the typed accessor and the lookup by name must yield the very same
        // object.
        QCOMPARE(accessors.at(i), w.ControlByName(order.at(i)));
    }
    // qobject_cast to QWidget gives null for a plain QObject, so this shows the client is not a
    // widget.
    QVERIFY(qobject_cast<QWidget *>(w.Groq()) == nullptr);
    // Parented to the window itself, so it is destroyed together with the window.
    QCOMPARE(w.Groq()->parent(), &w);
}

void TestWinMainLayout::frame()
{
    QCOMPARE(mWindow->Title(), QString("Quillora"));
    // The size of the content area, not of the frame; frame size depends on the platform's
    // decorations.
    QCOMPARE(mWindow->Content()->size(), QSize(980, 778));
    QVERIFY(!mWindow->Resizeable());
    // A fixed-size window has equal minimum and maximum sizes.
    QCOMPARE(mWindow->minimumSize(), mWindow->maximumSize());

    const Qt::WindowFlags flags = mWindow->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // A white colour is stored but not applied, because the flag that says a background colour is
    // used is off.
    QVERIFY(!mWindow->HasBackgroundColor());
    QCOMPARE(mWindow->BackgroundColor().RGB(), 0xFFFFFFu);
    QCOMPARE(mWindow->MenuBar(), MainMenuBar::Instance());

    // Nothing calls show(), so constructing the window is expected to show it.
    QVERIFY(mWindow->isVisible());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Allows up to 4 pixels of total offset for rounding by the window manager: an offset of (2,
    // 2) passes, while (3, 2) fails.
    QVERIFY((mWindow->frameGeometry().center() - screenCentre).manhattanLength() <= 4);
}

void TestWinMainLayout::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::addRow("lblHeading") << "lblHeading" << QRect(20, 12, 420, 28);
    QTest::addRow("lblTikTok") << "lblTikTok" << QRect(468, 72, 408, 20);
    // The YouTube caption sits 4 pixels further right and is 5 pixels narrower than the TikTok
    // one, so it cannot be derived from it.
    QTest::addRow("lblYouTube is not lblTikTok's twin") << "lblYouTube" << QRect(472, 412, 403, 20);
    QTest::addRow("lblStatus") << "lblStatus" << QRect(20, 740, 420, 18);
    QTest::addRow("popupVideoType") << "popupVideoType" << QRect(468, 36, 220, 26);
    QTest::addRow("txtDescription") << "txtDescription" << QRect(20, 154, 430, 115);
    QTest::addRow("txtKeywords") << "txtKeywords" << QRect(20, 303, 430, 131);
    QTest::addRow("txtMood") << "txtMood" << QRect(20, 532, 205, 26);
    QTest::addRow("txtAudience") << "txtAudience" << QRect(245, 532, 205, 26);
    QTest::addRow("chkBoostCommunity") << "chkBoostCommunity" << QRect(20, 652, 280, 20);
    // The right edge is at 468 + 462 = 930; the YouTube area below it ends at 472 + 462 = 934.
    QTest::addRow("txtTikTokHashtags") << "txtTikTokHashtags" << QRect(468, 94, 462, 302);
    QTest::addRow("txtYouTubeTags") << "txtYouTubeTags" << QRect(472, 434, 462, 292);
    QTest::addRow("btnCopyYouTube") << "btnCopyYouTube" << QRect(890, 408, 70, 22);
    QTest::addRow("btnGenerateQuick") << "btnGenerateQuick" << QRect(20, 696, 210, 32);
    QTest::addRow("btnGenerateAI") << "btnGenerateAI" << QRect(242, 696, 210, 32);
    // The lower-right corner is at 851 + 109 = 960 and 738 + 29 = 767, inside the 980 by 778
    // content area.
    QTest::addRow("btnSaveToFile") << "btnSaveToFile" << QRect(851, 738, 109, 29);
}

void TestWinMainLayout::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto *control = mWindow->ObjectNamed<QWidget>(name);
    // Ends the row early if no object of that name and type was found.
    QVERIFY(control);
    // geometry() is relative to the parent, and the next check makes that parent the content area,
    // so the rectangles are in content coordinates.
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->parentWidget(), mWindow->Content());
    // isVisible() also needs every ancestor shown, so this depends on the window showing itself on
    // construction.
    QVERIFY(control->isVisible());
}

void TestWinMainLayout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");

    // The sizes in this column go through FontSize(), so a heading set as 20 pixels would pass as
    // well as one set as 20 points.
    QTest::addRow("heading") << "lblHeading"
                             << "Quillora Builder" << 0x000000u << 20 << true;
    QTest::addRow("subheading") << "lblSubheading"
                                << "Describe the content, choose a type, then build TikTok & YouTube tags." << 0x555555u
                                << 12 << false;
    QTest::addRow("title caption") << "lbltitle"
                                   << "Title" << 0x000000u << 12 << false;
    QTest::addRow("TikTok caption") << "lblTikTok"
                                    << "TikTok hashtags - Choose less than 20" << 0x000000u << 13 << true;
    QTest::addRow("YouTube caption") << "lblYouTube"
                                     << "YouTube comma tags - Choose 1 to 3 of them" << 0x000000u << 13 << true;
    QTest::addRow("status") << "lblStatus"
                            << "Ready for input" << 0x3A6B2Bu << 12 << false;
}

void TestWinMainLayout::labels()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(uint, color);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);

    auto *label = mWindow->ObjectNamed<DesktopLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->TextColor().RGB(), color);
    QCOMPARE(FontSize(label), pointSize);
    QCOMPARE(label->font().bold(), bold);
    // Every label uses the family of the system's general font rather than a named family.
    QCOMPARE(label->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    // lblHeading is the only row expected to be transparent; every other row must report false.
    QCOMPARE(label->property("Transparent").toBool(), name == "lblHeading");
}

void TestWinMainLayout::inputsAndResults()
{
    winMain &w = *mWindow;
    // The text areas show their hint as real grey text, while the text fields further down use a
    // Qt placeholder over empty black text.
    QCOMPARE(w.txtDescription()->toPlainText(), QString("Hook, story, line..."));
    QCOMPARE(w.txtDescription()->TextColor().RGB(), 0x555555u);
    QCOMPARE(w.txtKeywords()->toPlainText(), QString("Enter keywords, key phrase, and/or key line..."));
    QCOMPARE(w.txtKeywords()->TextColor().RGB(), 0x555555u);
    // The TikTok results area is light green and the YouTube area is white.
    QCOMPARE(w.txtTikTokHashtags()->BackgroundColor().RGB(), 0xF3FFF3u);
    QCOMPARE(w.txtYouTubeTags()->BackgroundColor().RGB(), 0xFFFFFFu);
    QVERIFY(w.txtTikTokHashtags()->toPlainText().isEmpty());
    // Both result areas stay editable, so generated tags can be changed by hand.
    QVERIFY(!w.txtTikTokHashtags()->isReadOnly());
    QVERIFY(!w.txtYouTubeTags()->isReadOnly());
    QCOMPARE(FontSize(w.txtDescription()), 14);

    const QList<QPair<DesktopTextField *, QString>> hints = {
        {w.txtTitle(), "Title..."},
        {w.txtGenres(), "Genres..."},
        {w.txtMood(), "Energetic, moody, carefree..."},
        {w.txtAudience(), "Target mood, fans, or niche..."},
        {w.txtCallToAction(), "Subscribe, pre-save, share..."},
    };
    for (const auto &[field, hint] : hints) {
        QCOMPARE(field->placeholderText(), hint);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->TextColor().RGB(), 0x000000u);
        QCOMPARE(FontSize(field), 14);
    }

    QCOMPARE(w.chkIncludeHooks()->text(), QString("Include hook-style hashtags"));
    // Value() is the checked state: hooks start off and communities start on.
    QVERIFY(!w.chkIncludeHooks()->Value());
    QCOMPARE(w.chkBoostCommunity()->text(), QString("Highlight fan communities / trends"));
    QVERIFY(w.chkBoostCommunity()->Value());

    // Entries without a Qt counterpart are kept on the control.
    QCOMPARE(w.txtKeywords()->property("AllowStyledText").toBool(), true);
    QCOMPARE(w.txtYouTubeTags()->property("AllowSpellChecking").toBool(), false);
    // The setting is held as an integer property, so it is read with toLongLong() and compared
    // with 1.
    QCOMPARE(w.txtDescription()->property("UnicodeMode").toLongLong(), 1LL);
}

void TestWinMainLayout::buttons()
{
    winMain &w = *mWindow;
    struct Expected
    {
        DesktopCustomButton *button;
        QString caption;
        int pointSize;
        // The expected colours carry no alpha byte, so every colour read below is masked with
        // 0xFFFFFF. For example, an opaque 0xFFD9FFFF becomes 0xD9FFFF.
        QRgb face;
        QRgb border;
    };
    const QList<Expected> all = {
        {w.btnCopyTikTok(), "Copy", 11, 0xD9FFFF, 0x0000FF},
        {w.btnCopyYouTube(), "Copy", 11, 0xD9FFFF, 0x0000FF},
        {w.btnGenerateAI(), "AI boost", 12, 0xD9FFFF, 0x0000FF},
        {w.btnGenerateQuick(), "Quick build hashtags + tags", 12, 0xD9FFFF, 0x0000FF},
        {w.btnSaveToFile(), "Save To File", 12, 0xD9FFD9, 0x008000},
    };
    for (const Expected &e : all) {
        QCOMPARE(e.button->text(), e.caption);
        QCOMPARE(FontSize(e.button), e.pointSize);
        QVERIFY(e.button->font().bold());
        QVERIFY(e.button->isEnabled());
        // With NoFocus, Tab passes over every button; tabReachesOnlyKeywords depends on this.
        QCOMPARE(e.button->focusPolicy(), Qt::NoFocus);
        QCOMPARE(e.button->ArcSize(), 8.0);
        // Pressing or hovering keeps the face colour; only disabling changes the look.
        for (auto state : {DesktopCustomButton::State::Normal, DesktopCustomButton::State::Hover,
                           DesktopCustomButton::State::Pressed}) {
            const DesktopCustomButton::Look look = e.button->LookFor(state);
            QCOMPARE(look.face.rgb() & 0xFFFFFF, e.face);
            QCOMPARE(look.caption.rgb() & 0xFFFFFF, 0x000000u);
            QCOMPARE(look.border.rgb() & 0xFFFFFF, e.border);
        }
        // The disabled look is checked on enabled buttons, through LookFor(), without disabling
        // anything.
        const DesktopCustomButton::Look disabled = e.button->LookFor(DesktopCustomButton::State::Disabled);
        QCOMPARE(disabled.face.rgb() & 0xFFFFFF, 0xB0B0B0u);
        QCOMPARE(disabled.caption.rgb() & 0xFFFFFF, 0xE0E0E0u);
        QCOMPARE(disabled.border.rgb() & 0xFFFFFF, 0x000000u);
        // The dark set is carried but switched off.
        QCOMPARE(e.button->property("SeparateDarkModeStyle").toBool(), false);
        // The dark-mode colour is still stored and readable by name, even though the separate dark
        // style is off.
        QCOMPARE(e.button->Color("DMButtonColor").rgb() & 0xFFFFFF, 0xF26B3Au);
    }
    // A caption is never fitted by resizing the button.
    QCOMPARE(w.btnGenerateQuick()->size(), QSize(210, 32));
}

void TestWinMainLayout::tabReachesOnlyKeywords()
{
    // Until the window is active, focusWidget() can be null, and the key clicks below would go
    // nowhere.
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    // Opening gives the popup the focus.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->popupVideoType()));

    // The key goes to whatever holds focus, which the line above shows is the popup.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->txtKeywords()));
    // Reaching the keywords by Tab leaves their placeholder alone.
    QCOMPARE(mWindow->txtKeywords()->toPlainText(), QString("Enter keywords, key phrase, and/or key line..."));

    // Each of three further presses is checked, so focus never moves on to any other control.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(mWindow->txtKeywords()));
    }
}

void TestWinMainLayout::groqSettings()
{
    GroqAPI *groq = mWindow->Groq();
    QCOMPARE(groq->Model(), QString("openai/gpt-oss-120b"));
    // QCOMPARE on doubles uses a fuzzy comparison, so 0.8 matches despite binary rounding.
    QCOMPARE(groq->Temperature(), 0.8);
    QCOMPARE(groq->TopP(), 1.0);
    QCOMPARE(groq->MaxTokens(), 1024);
    // The 1024-token limit on replies fits inside the 8192-token context.
    QCOMPARE(groq->MaxContextTokens(), 8192);
    QCOMPARE(groq->Memory(), false);
    QVERIFY(groq->SystemMessage().isEmpty());
    QCOMPARE(groq->FollowRedirects(), false);
    QCOMPARE(groq->AllowCertificateValidation(), true);
}

void TestWinMainLayout::apiKeyComesFromEnvironment_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");

    QTest::addRow("unset") << false << QString() << QString();
    QTest::addRow("set") << true << "gsk_from_environment"
                         << "gsk_from_environment";
    // A leading space and a trailing line end must both be trimmed, leaving the same key as the
    // plain row.
    QTest::addRow("set with a line end") << true << " gsk_from_environment\n"
                                         << "gsk_from_environment";
}

void TestWinMainLayout::apiKeyComesFromEnvironment()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, key);

    // The unset row relies on initTestCase() having removed the variable.
    if (set)
        qputenv("GROQ_API_KEY", value.toUtf8());
    // A separate window is needed because mWindow was built in init(), before the variable was set
    // for this row.
    auto window = std::make_unique<winMain>();
    // Removed right after construction, so the key must already have been read during construction
    // and no later row or test inherits it.
    qunsetenv("GROQ_API_KEY");

    QCOMPARE(window->mCachedGroqKey, key);
    QCOMPARE(window->Groq()->APIKey(), key);
    // The variable is gone by now, so for the set rows the returned key cannot come from the
    // current environment, and the folder it is looked up in is empty.
    QCOMPARE(window->LoadGroqApiKey(), key);
}

QUILLORA_APP_TEST_MAIN(TestWinMainLayout)
#include "tst_winmainlayout.moc"
