/*
 * Runs the program's start-up pieces inside the test process: the App singleton's version and
 * executable data, the shared Text file type, and the event loop. The loop must return 0 once File
 * > Exit or closing the main window ends it, even with a second window still open. OpenMainWindow
 * is expected to hand back the winMain singleton wired to the main menu bar. The last test opens
 * the About, License and save windows and compares the title each would show, using TitleShown to
 * add what Qt's platform plug-ins append.
 */
#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "program/Program.h"
#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopWindow.h"
#include "tests/support/AppTestMain.h"
#include "ui/mainwindow/winMain.h"

#include <QFileDialog>
#include <QtTest>

namespace {

// The title that Qt's platform plug-ins (xcb, Wayland, Windows, macOS) give the window
// manager for `window`: they add the application's display name, where one has been set,
// to a title that does not end with it. A display name that has been set shows in
// applicationDisplayName() not following the application name.
QString TitleShown(const QWidget *window)
{
    const QString title = window->windowHandle()->title();
    const QString name = QCoreApplication::applicationName();
    // Qt falls back to the application name when no display name is set, so renaming the
    // application briefly tells the two cases apart: an unset display name follows the new name
    // and compares equal, a set one does not.
    QCoreApplication::setApplicationName(name + QStringLiteral(" (probe)"));
    const bool displayNameSet = QGuiApplication::applicationDisplayName() != QCoreApplication::applicationName();
    // The name is restored before the display name is read, so a fallback display name is the real
    // one again.
    QCoreApplication::setApplicationName(name);
    const QString display = QGuiApplication::applicationDisplayName();
    // For example, a window titled "About" under a set display name "Quillora" would show "About —
    // Quillora"; the titles expected below therefore hold only while the display name stays unset.
    if (!displayNameSet || title.endsWith(display))
        return title.isEmpty() ? name : title;
    return title.isEmpty() ? display : title + QStringLiteral(" \u2014 ") + display;
}

// Returns the first visible top-level widget whose class is or derives from className, or nullptr
// when there is none.
QWidget *TopLevelWindowOf(const char *className)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    }
    return nullptr;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void applicationObjectAndVersionData()
    {
        App *app = App::Instance();
        QCOMPARE(app->MajorVersion(), 1);
        QCOMPARE(app->MinorVersion(), 4);
        QCOMPARE(app->BugVersion(), 0);
        QCOMPARE(app->NonReleaseVersion(), 0);
        QCOMPARE(app->StageCode(), App::Final);
        QCOMPARE(app->ShortVersion(), QStringLiteral("1.4.0.0"));
        QCOMPARE(app->LongVersion(), QStringLiteral("Norvale Software"));
        QVERIFY(app->PackageInfo().isEmpty());
        // The test binary is the running executable, so its display name is the test's own.
        QCOMPARE(App::ExecutableFile().DisplayName(), QStringLiteral("tst_startup"));
        QVERIFY(App::ExecutableFile().Exists());
        QCOMPARE(app->MenuBar(), MainMenuBar::Instance());
    }

    void textFileType()
    {
        QCOMPARE(FileTypeGroup1::Text().Name(), QStringLiteral("Text"));
        QCOMPARE(FileTypeGroup1::Text().Extensions(), QStringList{QStringLiteral(".txt")});
        QCOMPARE(&FileTypeGroup1::Text(), &FileTypeGroup1::Text());
    }

    void quittingEndsTheLoopWithZero_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("otherWindowOpen");
        QTest::addRow("File > Exit") << "exit" << false;
        QTest::addRow("File > Exit, another window open") << "exit" << true;
        QTest::addRow("closing the main window") << "close" << false;
        QTest::addRow("closing it, another window open") << "close" << true;
    }
    void quittingEndsTheLoopWithZero()
    {
        QFETCH(QString, how);
        QFETCH(bool, otherWindowOpen);
        App *app = App::Instance();
        QPointer<DesktopWindow> main = new DesktopWindow();
        main->SetMenuBar(MainMenuBar::Instance());
        QPointer<DesktopWindow> other;
        if (otherWindowOpen) {
            other = new DesktopWindow();
            other->Show();
        }

        bool quitRan = false;
        // A zero-delay timer fires only once RunEventLoop has started the loop, so quitRan shows
        // the quit came from inside it.
        QTimer::singleShot(0, app, [&] {
            quitRan = true;
            if (how == QLatin1String("exit"))
                MainMenuBar::Instance()->Item(QStringLiteral("FileQuit"))->trigger();
            else
                main->Close();
        });
        const int code = RunEventLoop(*app, main);

        QVERIFY(quitRan);
        QCOMPARE(code, 0);
        // The null QPointer shows the main window was deleted on the way out; the other window is
        // not, and is deleted below (a no-op delete of null when none was opened).
        QVERIFY(main.isNull());
        delete other.data();
    }

    void defaultWindowIsTheMainWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("File > Exit") << "exit";
        QTest::addRow("closing it") << "close";
    }
    void defaultWindowIsTheMainWindow()
    {
        QFETCH(QString, how);
        App *app = App::Instance();
        QPointer<DesktopWindow> main = OpenMainWindow();
        QVERIFY(qobject_cast<winMain *>(main));
        QCOMPARE(main.data(), winMain::Instance());
        QCOMPARE(main->windowTitle(), QStringLiteral("Quillora"));
        QCOMPARE(main->MenuBar(), static_cast<DesktopMenuBar *>(MainMenuBar::Instance()));

        bool shownWhileRunning = false;
        QTimer::singleShot(0, app, [&] {
            // Nothing in this test shows the window, so its visibility here comes from
            // OpenMainWindow or RunEventLoop.
            shownWhileRunning = main->isVisible();
            if (how == QLatin1String("exit"))
                main->MenuBar()->Item(QStringLiteral("FileQuit"))->trigger();
            else
                main->Close();
        });
        QCOMPARE(RunEventLoop(*app, main), 0);
        QVERIFY(shownWhileRunning);
        QVERIFY(main.isNull());
    }

    void everyWindowShowsExactlyItsOwnTitle()
    {
        QPointer<DesktopWindow> main = OpenMainWindow();
        main->Show();
        // TitleShown reads windowHandle(), which is null until the widget has a native window, so
        // the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(TitleShown(main), QStringLiteral("Quillora"));

        QVERIFY(main->MenuBar()->RunCommand(QStringLiteral("HelpAbout")));
        QWidget *about = TopLevelWindowOf("winAbout");
        QVERIFY(about);
        QCOMPARE(TitleShown(about), QStringLiteral("About"));

        QVERIFY(main->MenuBar()->RunCommand(QStringLiteral("HelpLicenseAgreement")));
        QWidget *license = TopLevelWindowOf("winLicense");
        QVERIFY(license);
        QCOMPARE(TitleShown(license), QStringLiteral("License Agreement"));

        // The real save dialog, cancelled as soon as it shows.
        QString saveTitle;
        // The click below returns only after the modal save dialog closes, so a 10 ms timer
        // running inside the dialog's own loop reads its title and rejects it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            saveTitle = TitleShown(dialog);
            dialog->reject();
        });
        poll.start(10);
        QTest::mouseClick(static_cast<winMain *>(main.data())->btnSaveToFile(), Qt::LeftButton);
        QCOMPARE(saveTitle, QStringLiteral("Save Tags"));

        // Message boxes are titled with the program's name.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Quillora"));

        about->hide();
        license->close();
        delete main.data();
    }
};

QUILLORA_APP_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
