/*
 * Tests winAbout on its real widgets: how Instance builds, reuses and rebuilds the one window, its
 * fixed frame, layout and tab order, what Opening writes into the labels, how OK hides it, and how
 * btnLicense reaches winLicense. init installs a URL handler that only records each address in
 * mOpened, so pressing a web control starts no browser; cleanup clears that handler and deletes
 * every About and License window, so each test begins with none. openWindows counts the live
 * windows of one class among the top-level widgets, which is how the tests show that only one
 * exists.
 */
#include "app/MakerInfo.h"
#include "app/ProgramName.h"
#include "desktop/widgets/DesktopBevelButton.h"
#include "desktop/widgets/DesktopButton.h"
#include "desktop/widgets/DesktopImageViewer.h"
#include "desktop/widgets/DesktopLabel.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/ShowURL.h"
#include "tests/support/AppTestMain.h"
#include "ui/about/AboutTexts.h"
#include "ui/about/DonatePayPal.h"
#include "ui/about/winAbout.h"
#include "ui/license/winLicense.h"
#include "ui/mainwindow/winMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrlQuery>

// The About window on the real widgets: one window, built hidden, hidden again by OK; its texts,
// the fitted donate picture, the License Agreement button and the two web addresses.
class TestWinAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstCallBuildsOneHiddenWindowWithItsFrame();
    void classRecordAndEventQuery_data();
    void classRecordAndEventQuery();
    void controlsSitInTheirPlaces_data();
    void controlsSitInTheirPlaces();
    void tabMovesBetweenTheTwoButtons();
    void openingWritesNameVersionAndAuthorship();
    void openingFitsTheDonatePictureToTheViewer();
    void okHidesAndShowingAgainKeepsTheFirstTexts();
    void aWindowClosedBehindOurBackIsBuiltAnew();
    void licenseButtonOpensOneLicenseWindowBesideAbout();
    void okLeavesTheLicenseWindowOpen();
    void licenseButtonAfterLicenseOkBuildsAFreshWindow();
    void webControlsHandTheirAddressToTheBrowser_data();
    void webControlsHandTheirAddressToTheBrowser();
    void helpAboutShowsTheOneAboutWindow();

private:
    // Every address handed to the test URL handler, in the order received; init empties it before
    // each test.
    QList<QUrl> mOpened;
};

// Windows of a class that exist now (a closed one goes once Qt has deleted it).
template<class Window>
static QList<Window *> openWindows()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            found << window;
    }
    return found;
}

void TestWinAbout::init()
{
    mOpened.clear();
    // The lambda captures this, so cleanup clears the handler before the test object can go away.
    SetShowURLHandler([this](const QUrl &url) { mOpened << url; });
}

void TestWinAbout::cleanup()
{
    SetShowURLHandler({});
    // topLevelWidgets returns a list, so deleting while looping over it does not disturb the loop,
    // and deleting outright removes each window at once instead of waiting for deferred deletion.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<winAbout *>(widget) || qobject_cast<winLicense *>(widget))
            delete widget;
    }
}

void TestWinAbout::firstCallBuildsOneHiddenWindowWithItsFrame()
{
    // Holds only because cleanup deleted the window of any earlier test.
    QVERIFY(openWindows<winAbout>().isEmpty());
    winAbout *window = winAbout::Instance();
    QVERIFY(window);
    // A second call hands back the same pointer and builds nothing new.
    QCOMPARE(winAbout::Instance(), window);
    QCOMPARE(openWindows<winAbout>().size(), 1);
    // Instance builds the window hidden; only Show makes it visible.
    QVERIFY(!window->isVisible());

    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    // A 234 by 398 content area; every control place checked later fits inside it, Button1 ending
    // lowest at 356 + 22 = 378.
    QCOMPARE(window->Content()->size(), QSize(234, 398));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    // The frame keeps a title but offers no close, minimise or maximise button.
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // White is reported as the colour while HasBackgroundColor stays false.
    QCOMPARE(window->BackgroundColor().RGB(), 0xFFFFFFu);
    QVERIFY(!window->HasBackgroundColor());
    QVERIFY(!window->MenuBar());

    // Showing the window does not add a second one.
    window->Show();
    QVERIFY(window->isVisible());
    QCOMPARE(openWindows<winAbout>().size(), 1);
}

void TestWinAbout::classRecordAndEventQuery_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("handled");

    QTest::addRow("Opening") << "Opening" << true;
    QTest::addRow("_Layout") << "_Layout" << true;
    QTest::addRow("CreateControls") << "CreateControls" << true;
    QTest::addRow("Closing") << "Closing" << false;
    QTest::addRow("Activated") << "Activated" << false;
    QTest::addRow("Paint") << "Paint" << false;
    // An empty event name is reported as not implemented.
    QTest::addRow("empty") << "" << false;
}

void TestWinAbout::classRecordAndEventQuery()
{
    QFETCH(QString, event);
    QFETCH(bool, handled);

    // __Lookup gives the class's QMetaObject, whose class info names Opening as the default event.
    const QMetaObject *record = winAbout::__Lookup();
    QCOMPARE(record->className(), "winAbout");
    QCOMPARE(record->superClass(), &DesktopWindow::staticMetaObject);
    QCOMPARE(record->classInfo(record->indexOfClassInfo("DefaultEvent")).value(), "Opening");
    // Only Opening, _Layout and CreateControls report true; the other event names in the rows
    // report false.
    QCOMPARE(winAbout::Instance()->IsEventImplemented(event), handled);
}

void TestWinAbout::controlsSitInTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("tabIndex");

    // Rows follow the creation order checked in controlsSitInTheirPlaces, and each TabIndex equals
    // that position, so btnLicense at y 164 comes after controls placed below it.
    QTest::addRow("lblProgramName") << "lblProgramName" << QRect(10, 7, 212, 35) << 0;
    QTest::addRow("lblVersionNumber") << "lblVersionNumber" << QRect(10, 54, 212, 27) << 1;
    QTest::addRow("lblCopywrite") << "lblCopywrite" << QRect(10, 93, 212, 59) << 2;
    QTest::addRow("Button1") << "Button1" << QRect(81, 356, 80, 22) << 3;
    QTest::addRow("lblLink") << "lblLink" << QRect(20, 198, 200, 20) << 4;
    QTest::addRow("imgDonate") << "imgDonate" << QRect(24, 239, 190, 105) << 5;
    QTest::addRow("btnLicense") << "btnLicense" << QRect(52, 164, 130, 22) << 6;
}

void TestWinAbout::controlsSitInTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(int, tabIndex);

    winAbout *window = winAbout::Instance();
    const QStringList order{"lblProgramName", "lblVersionNumber", "lblCopywrite", "Button1",
                            "lblLink",        "imgDonate",        "btnLicense"};
    // ControlNames must list all seven controls in exactly this order, not just contain them.
    QCOMPARE(window->ControlNames(), order);
    // qobject_cast gives null for a name with no control or for a control that is not a widget,
    // and the next check catches that.
    auto *control = qobject_cast<QWidget *>(window->ControlByName(name));
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // TabIndex is read as a dynamic property by name.
    QCOMPARE(control->property("TabIndex").toInt(), tabIndex);
    // isHidden checks only the control's own flag, so this passes even while the window itself is
    // still hidden.
    QVERIFY(control->isEnabled());
    QVERIFY(!control->isHidden());
}

void TestWinAbout::tabMovesBetweenTheTwoButtons()
{
    winAbout *window = winAbout::Instance();
    window->Show();
    // Waits until the window is active so focus and the Tab key reach its controls.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Both buttons report isDefault at once.
    QVERIFY(window->Button1()->isDefault());
    QVERIFY(window->btnLicense()->isDefault());
    QVERIFY(!window->Button1()->Cancel());
    QVERIFY(window->Button1()->font().bold());

    window->Button1()->setFocus();
    // lblLink and imgDonate, with tab indexes 4 and 5, are passed over: Tab from Button1 lands
    // straight on btnLicense.
    QTest::keyClick(window->Button1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->btnLicense());
}

void TestWinAbout::openingWritesNameVersionAndAuthorship()
{
    winAbout *window = winAbout::Instance();
    // The expected name is derived from the test executable's own file name, and the next check
    // makes sure that derivation does not come out empty.
    const QString displayName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(window->lblProgramName()->text(), ProgramNameFromDisplayName(displayName));
    QVERIFY(!window->lblProgramName()->text().isEmpty());
    // The version text is fixed regardless of the executable.
    QCOMPARE(window->lblVersionNumber()->text(), QStringLiteral("1.4.0"));
    QCOMPARE(window->lblCopywrite()->text(), AuthorshipText());
    QVERIFY(window->lblCopywrite()->wordWrap());

    // The link label shows the bare web domain, underlined in pure blue, while the other three
    // labels stay black.
    QCOMPARE(window->lblLink()->text(), QString::fromUtf8(MakerInfo::WebDomain));
    QVERIFY(window->lblLink()->font().underline());
    QCOMPARE(window->lblLink()->TextColor().RGB(), 0x0000FFu);
    for (DesktopLabel *label : {window->lblProgramName(), window->lblVersionNumber(), window->lblCopywrite()})
        QCOMPARE(label->TextColor().RGB(), 0x000000u);
}

void TestWinAbout::openingFitsTheDonatePictureToTheViewer()
{
    const QPixmap shipped = DonatePayPal();
    QVERIFY(!shipped.isNull());
    // Size and key are taken before the window is asked for, to show that fitting the picture
    // leaves the shared cached pixmap as it was.
    const QSize shippedSize = shipped.size();

    winAbout *window = winAbout::Instance();
    const QPixmap shown = window->imgDonate()->Image();
    QCOMPARE(shown.size(), QSize(190, 105));
    QVERIFY(shown.hasAlphaChannel());
    // The viewer shows a copy; the cached picture keeps its own size and identity.
    QVERIFY(shown.cacheKey() != shipped.cacheKey());
    QCOMPARE(DonatePayPal().size(), shippedSize);
    QCOMPARE(DonatePayPal().cacheKey(), shipped.cacheKey());
}

void TestWinAbout::okHidesAndShowingAgainKeepsTheFirstTexts()
{
    winAbout *window = winAbout::Instance();
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Marks that a second Opening would overwrite.
    window->lblProgramName()->setText(QStringLiteral("marked"));
    // Both the marked text and this key would change if showing again ran Opening a second time.
    const qint64 pictureKey = window->imgDonate()->Image().cacheKey();

    // OK only hides the window; Instance keeps returning the same object.
    QTest::mouseClick(window->Button1(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(winAbout::Instance(), window);

    winAbout::Instance()->Show();
    QVERIFY(window->isVisible());
    QCOMPARE(window->lblProgramName()->text(), QStringLiteral("marked"));
    // The unchanged key shows the picture was not fitted again on the second Show.
    QCOMPARE(window->imgDonate()->Image().cacheKey(), pictureKey);
    QCOMPARE(openWindows<winAbout>().size(), 1);
}

void TestWinAbout::aWindowClosedBehindOurBackIsBuiltAnew()
{
    QPointer<winAbout> first = winAbout::Instance();
    first->Show();
    // Closing from outside rather than through OK, so the window does not stay around as a hidden
    // instance.
    first->close();
    winAbout *second = winAbout::Instance();
    // The closed window is not reused; Instance builds a new, hidden one in its place.
    QVERIFY(second != first.data());
    QVERIFY(!second->isVisible());
    // Deletion of the closed window happens later through the event loop, so QTRY keeps polling
    // until the guard turns null.
    QTRY_VERIFY(first.isNull());
    // From then on the new window is the one every call returns.
    QCOMPARE(winAbout::Instance(), second);
}

void TestWinAbout::licenseButtonOpensOneLicenseWindowBesideAbout()
{
    winAbout *about = winAbout::Instance();
    about->Show();
    // No License window exists until the button is pressed.
    QVERIFY(openWindows<winLicense>().isEmpty());

    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
    QCOMPARE(openWindows<winLicense>().size(), 1);
    winLicense *license = openWindows<winLicense>().first();
    QVERIFY(license->isVisible());
    QVERIFY(about->isVisible());
    // The License text starts with its fixed leading symbol and a space.
    QVERIFY(license->txtLicense()->toPlainText().startsWith(QString::fromUtf8("\U0001F4C4 ")));

    // A second press reaches the same window and leaves the user's edits alone.
    license->txtLicense()->setPlainText(QStringLiteral("edited"));
    // Pressing again while the License window is open must neither build a second one nor reload
    // its text.
    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
    QCOMPARE(openWindows<winLicense>().size(), 1);
    QCOMPARE(winLicense::Instance(), license);
    // The edited text surviving shows the second press did not reload the license.
    QCOMPARE(license->txtLicense()->toPlainText(), QStringLiteral("edited"));
}

void TestWinAbout::okLeavesTheLicenseWindowOpen()
{
    winAbout *about = winAbout::Instance();
    about->Show();
    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
    winLicense *license = winLicense::Instance();

    // OK on About hides only About; the License window stays open and remains the instance.
    QTest::mouseClick(about->Button1(), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QVERIFY(license->isVisible());
    QCOMPARE(winLicense::Instance(), license);
}

void TestWinAbout::licenseButtonAfterLicenseOkBuildsAFreshWindow()
{
    winAbout *about = winAbout::Instance();
    about->Show();
    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
    QPointer<winLicense> first = winLicense::Instance();
    first->txtLicense()->setPlainText(QStringLiteral("edited"));

    // Unlike About's OK, the License OK ends with the window deleted, which QTRY waits for.
    QTest::mouseClick(first->btnOK(), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());

    QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
    winLicense *second = winLicense::Instance();
    QVERIFY(second->isVisible());
    // A fresh window loads the license again: 21 line endings replace the single edited line.
    QCOMPARE(second->txtLicense()->toPlainText().count(EndOfLine()), 21);
    QCOMPARE(openWindows<winLicense>().size(), 1);
}

void TestWinAbout::webControlsHandTheirAddressToTheBrowser_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    // The link opens the bare domain over http, with no path.
    QTest::addRow("link label") << "lblLink" << QStringLiteral("http://") + QString::fromUtf8(MakerInfo::WebDomain);
    // The picture opens an https address with a /donate/ path and a single hosted_button_id query
    // item.
    QTest::addRow("donate picture") << "imgDonate"
                                    << QStringLiteral("https://") + QString::fromUtf8(MakerInfo::DonationHost)
            + QStringLiteral("/donate/?hosted_button_id=") + QString::fromUtf8(MakerInfo::DonationButtonId);
}

void TestWinAbout::webControlsHandTheirAddressToTheBrowser()
{
    QFETCH(QString, control);
    QFETCH(QString, address);

    winAbout *window = winAbout::Instance();
    window->Show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *widget = qobject_cast<QWidget *>(window->ControlByName(control));

    // Every press counts, whichever button and wherever it lands.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(3, 3));
    // Press plus release gives one entry, so the release adds nothing and the address is sent on
    // the press.
    QCOMPARE(mOpened.size(), 1);
    QTest::mousePress(widget, Qt::RightButton, {}, QPoint(widget->width() - 2, widget->height() - 2));
    QCOMPARE(mOpened.size(), 2);

    for (const QUrl &url : std::as_const(mOpened)) {
        // The fully encoded form must equal the expected string exactly, so no character of the
        // address was encoded differently.
        QCOMPARE(url.toString(QUrl::FullyEncoded), address);
        QVERIFY(!url.hasFragment());
    }
    if (control == QLatin1String("imgDonate")) {
        QCOMPARE(mOpened.first().path(), QStringLiteral("/donate/"));
        // Exactly one query item, so nothing else is appended to the donation address.
        QCOMPARE(QUrlQuery(mOpened.first()).queryItems().size(), 1);
        QCOMPARE(QUrlQuery(mOpened.first()).queryItemValue(QStringLiteral("hosted_button_id")),
                 QString::fromUtf8(MakerInfo::DonationButtonId));
    } else {
        QVERIFY(mOpened.first().path().isEmpty());
        // Called directly, the link's MouseDown handler returns false.
        QVERIFY(!window->lblLink_MouseDown(window->lblLink(), 0, 0));
    }
    // Opening an address leaves the About window showing.
    QVERIFY(window->isVisible());
}

void TestWinAbout::helpAboutShowsTheOneAboutWindow()
{
    winMain *main = winMain::Instance();
    // The main window's menu command reports the command as handled and shows About.
    QVERIFY(main->HandleMenuCommand(QStringLiteral("HelpAbout")));
    winAbout *about = winAbout::Instance();
    QVERIFY(about->isVisible());

    // Choosing the command while About is open does not build a second window.
    QVERIFY(main->HandleMenuCommand(QStringLiteral("HelpAbout")));
    QCOMPARE(openWindows<winAbout>().size(), 1);

    QTest::mouseClick(about->Button1(), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // After OK hid it, the same command shows the very same window again.
    QVERIFY(main->HandleMenuCommand(QStringLiteral("HelpAbout")));
    QCOMPARE(winAbout::Instance(), about);
    QVERIFY(about->isVisible());
    QCOMPARE(openWindows<winAbout>().size(), 1);
}

QUILLORA_APP_TEST_MAIN(TestWinAbout)
#include "tst_winabout.moc"
