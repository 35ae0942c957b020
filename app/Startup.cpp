#include "app/Startup.h"

#include "app/App.h"
#include "app/AppVersion.h"
#include "app/FileTypeGroup1.h"
#include "app/MainMenuBar.h"
#include "app/MakerInfo.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QPointer>

void PrepareApp(App &app)
{
    // High-DPI scaling is Qt 6's default, and Qt follows the platform's light or dark
    // palette by itself, so neither needs switching on here.
    const QString maker = QString::fromUtf8(MakerInfo::AuthorName);
    constexpr int nonRelease = 0;
    const QString shortVersion = QStringLiteral("%1.%2.%3.%4")
                                     .arg(AppVersion::Major)
                                     .arg(AppVersion::Minor)
                                     .arg(AppVersion::Bug)
                                     .arg(nonRelease);
    // No display name is set: Qt's platform plug-ins would add it to every window's title
    // ("About — Quillora"). applicationDisplayName() gives the application name instead.
    app.setApplicationName(QStringLiteral("Quillora"));
    app.setOrganizationName(maker);
    app.SetVersionData(AppVersion::Major, AppVersion::Minor, AppVersion::Bug, nonRelease, App::Final, maker,
                       shortVersion, QString());
    FileTypeGroup1::Text();
    app.SetMenuBar(MainMenuBar::Instance());
}

int RunEventLoop(App &app, DesktopWindow *defaultWindow)
{
    QPointer<DesktopWindow> window = defaultWindow;
    // Other windows may stay open (About, License Agreement): the main window's closing
    // still ends the program.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(defaultWindow, &DesktopWindow::Closing, &app, [] { QCoreApplication::exit(0); });
    if (!defaultWindow->isVisible())
        defaultWindow->Show();
    const int code = app.exec();
    delete window.data();
    return code;
}
