#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypeGroup1.h"
#include "app/MainMenuBar.h"
#include "desktop/widgets/DesktopWindow.h"

#include <QPointer>

void PrepareApp(App &app)
{
    // High-DPI scaling is Qt 6's default, and Qt follows the platform's light or dark
    // palette by itself, so neither needs switching on here.
    app.setApplicationName(QStringLiteral("Quillora"));
    app.setApplicationDisplayName(QStringLiteral("Quillora"));
    app.setOrganizationName(QStringLiteral("Norvale Software"));
    app.SetVersionData(1, 4, 0, 0, App::Final, QStringLiteral("Norvale Software"), QStringLiteral("1.4.0.0"),
                       QString());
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
