#include "program/Program.h"

#include "app/App.h"
#include "app/Startup.h"
#include "ui/mainwindow/winMain.h"

DesktopWindow *OpenMainWindow()
{
    return winMain::Instance();
}

int RunQuillora(int argc, char **argv)
{
    App app(argc, argv);
    PrepareApp(app);
    return RunEventLoop(app, OpenMainWindow());
}
