/*
 * Drives winLicense through its static Instance accessor, which builds and shows the window on
 * first use and returns the same open window until OK closes it. Because the window is top-level,
 * existingLicenseWindows counts instances by scanning QApplication's top-level widgets, and
 * cleanup deletes license and About windows after each test. Tests mark a window by editing its
 * text or resizing it, so a window that was reused can be told apart from one that was rebuilt.
 * The last test reaches the window through the main window's menu command and through the About
 * window's button.
 */
#include "app/ProgramName.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "tests/support/AppTestMain.h"
#include "ui/about/winAbout.h"
#include "ui/license/LicenseAgreementText.h"
#include "ui/license/winLicense.h"
#include "ui/mainwindow/winMain.h"

#include <QApplication>
#include <QPointer>

// The License Agreement window on the real widgets: one open at a time, OK closes it for
// good, the agreement text built for each new window, and the locks on resize.
class TestWinLicense : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void firstCallBuildsAVisibleWindowWithItsFrame();
    void secondCallReturnsTheOpenWindowUnchanged();
    void okClosesAndTheNextCallBuildsAFreshWindow();
    void neitherControlIsReachedByTab();
    void locksKeepTheControlsAtTheEdges_data();
    void locksKeepTheControlsAtTheEdges();
    void helpCommandAndAboutButtonReachTheSameWindow();
};

// Counting by type instead of trusting Instance means a second window built by mistake shows up as
// a count of two.
static int existingLicenseWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<winLicense *>(widget) ? 1 : 0;
    return count;
}

void TestWinLicense::cleanup()
{
    // Deleting outright leaves no license or About window for the next test, which the first test
    // confirms by counting zero before its first call.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<winLicense *>(widget) || qobject_cast<winAbout *>(widget))
            delete widget;
    }
}

void TestWinLicense::firstCallBuildsAVisibleWindowWithItsFrame()
{
    QCOMPARE(existingLicenseWindows(), 0);
    winLicense *window = winLicense::Instance();
    QVERIFY(window->isVisible());
    QCOMPARE(existingLicenseWindows(), 1);

    QCOMPARE(window->windowTitle(), QStringLiteral("License Agreement"));
    // 600 by 576 is the content area's design size, the same size the first row of the resize test
    // uses.
    QCOMPARE(window->Content()->size(), QSize(600, 576));
    QVERIFY(window->minimumSize() != window->maximumSize()); // resizable
    const Qt::WindowFlags flags = window->windowFlags();
    // With no close, minimize or maximize hints and no menu bar, OK is the window's own way to
    // close.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->MenuBar());

    // Exactly two controls, in this order. The text is built from ProgramName when the window is
    // created, and it stays editable, which the later tests rely on to mark a window with
    // "edited".
    QCOMPARE(window->ControlNames(), (QStringList{"txtLicense", "btnOK"}));
    QCOMPARE(window->txtLicense()->toPlainText(), LicenseAgreementText(ProgramName()));
    QVERIFY(!window->txtLicense()->isReadOnly());
    QCOMPARE(window->txtLicense()->BackgroundColor().RGB(), 0xFFFFFFu);
    QCOMPARE(window->btnOK()->text(), QStringLiteral("OK"));
    QVERIFY(window->btnOK()->HasBackgroundColor());
    QCOMPARE(window->btnOK()->BackgroundColor().RGB(), 0x80FF80u);
    // OK has a background colour of its own, yet it is not a default button.
    QVERIFY(!window->btnOK()->isDefault());
}

void TestWinLicense::secondCallReturnsTheOpenWindowUnchanged()
{
    winLicense *window = winLicense::Instance();
    window->txtLicense()->setPlainText(QStringLiteral("edited"));
    // The edited text and the new size mark this window; if the second call rebuilt or reset it,
    // one of the checks below would fail.
    window->resize(700, 650);

    QCOMPARE(winLicense::Instance(), window);
    QCOMPARE(existingLicenseWindows(), 1);
    QCOMPARE(window->txtLicense()->toPlainText(), QStringLiteral("edited"));
    QCOMPARE(window->size(), QSize(700, 650));
}

void TestWinLicense::okClosesAndTheNextCallBuildsAFreshWindow()
{
    QPointer<winLicense> first = winLicense::Instance();
    // Waiting until the window is exposed makes sure the click lands on a window that is shown.
    QVERIFY(QTest::qWaitForWindowExposed(first));
    first->txtLicense()->setPlainText(QStringLiteral("edited"));
    first->resize(800, 700);

    QTest::mouseClick(first->btnOK(), Qt::LeftButton);
    // The pointer may already be null if the window was deleted during the click, so the check
    // accepts either gone or hidden.
    QVERIFY(!first || !first->isVisible());
    // Closed means gone: even before Qt deletes it, the accessor does not hand it out again.
    winLicense *second = winLicense::Instance();
    QVERIFY(second != first.data());
    // QTRY_VERIFY runs the event loop until the deferred deletion happens, and QPointer becomes
    // null once it does.
    QTRY_VERIFY(first.isNull());

    QVERIFY(second->isVisible());
    // The fresh window is back at its design size with the built text, not the 800 by 700 size or
    // the edited text of the closed window.
    QCOMPARE(second->Content()->size(), QSize(600, 576));
    QCOMPARE(second->txtLicense()->toPlainText(), LicenseAgreementText(ProgramName()));
    QCOMPARE(existingLicenseWindows(), 1);
}

void TestWinLicense::neitherControlIsReachedByTab()
{
    winLicense *window = winLicense::Instance();
    // Neither control takes focus by Tab, so a Tab key has nowhere to go; the key test below shows
    // that the text area also types nothing for it.
    QVERIFY(!(window->txtLicense()->focusPolicy() & Qt::TabFocus));
    QVERIFY(!(window->btnOK()->focusPolicy() & Qt::TabFocus));

    // Tab typed in the text area inserts no tab character, even with nowhere to move to.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus can only be set in a window that is active, which is why the wait comes first.
    window->txtLicense()->setFocus();
    const QString before = window->txtLicense()->toPlainText();
    QTest::keyClick(window->txtLicense(), Qt::Key_Tab);
    QCOMPARE(window->txtLicense()->toPlainText(), before);
}

void TestWinLicense::locksKeepTheControlsAtTheEdges_data()
{
    QTest::addColumn<QSize>("content");

    QTest::addRow("design size") << QSize(600, 576);
    QTest::addRow("larger") << QSize(900, 800);
    QTest::addRow("smaller") << QSize(400, 300);
    QTest::addRow("wider only") << QSize(1000, 576);
}

void TestWinLicense::locksKeepTheControlsAtTheEdges()
{
    QFETCH(QSize, content);
    winLicense *window = winLicense::Instance();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The resize may be applied later, so the content size is polled before any geometry is read.
    window->resize(content);
    QTRY_COMPARE(window->Content()->size(), content);

    // The text area stays flush left, top and right and 39 above the bottom; OK keeps
    // 11 from the right edge and 9 from the bottom edge.
    QCOMPARE(window->txtLicense()->geometry(), QRect(0, 0, content.width(), content.height() - 39));
    // OK is 84 by 24. At the design size 600 by 576 it sits at 505, 543 and the text area is 600
    // by 537; at 400 by 300 OK moves to 305, 267.
    QCOMPARE(window->btnOK()->geometry(), QRect(content.width() - 11 - 84, content.height() - 9 - 24, 84, 24));
}

void TestWinLicense::helpCommandAndAboutButtonReachTheSameWindow()
{
    winMain *main = winMain::Instance();
    // The first menu command opens the window. The second command and the About button's click
    // must both find that already open, edited window.
    QVERIFY(main->HandleMenuCommand(QStringLiteral("HelpLicenseAgreement")));
    winLicense *window = winLicense::Instance();
    QVERIFY(window->isVisible());
    window->txtLicense()->setPlainText(QStringLiteral("edited"));

    QVERIFY(main->HandleMenuCommand(QStringLiteral("HelpLicenseAgreement")));
    winAbout *about = winAbout::Instance();
    about->Show();
    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);

    // One window, the same pointer and the edited text still there: neither path built a second
    // window or refreshed the first.
    QCOMPARE(existingLicenseWindows(), 1);
    QCOMPARE(winLicense::Instance(), window);
    QCOMPARE(window->txtLicense()->toPlainText(), QStringLiteral("edited"));
}

QUILLORA_APP_TEST_MAIN(TestWinLicense)
#include "tst_winlicense.moc"
