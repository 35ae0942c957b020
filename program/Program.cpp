#include "program/Program.h"

#include "app/App.h"
#include "app/Startup.h"
#include "ui/mainwindow/winMain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <signal.h>

namespace {

// Past a file-size limit (ulimit -f) the kernel ends the process with SIGXFSZ unless the
// signal is ignored; ignored, the write fails with EFBIG, which a save reports while the
// window and its text stay.
void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    if (sigemptyset(&action.sa_mask) != 0 || sigaction(SIGXFSZ, &action, nullptr) != 0)
        std::fprintf(stderr, "Quillora: cannot ignore SIGXFSZ: %s\n", std::strerror(errno));
#endif
}

} // namespace

DesktopWindow *OpenMainWindow()
{
    return winMain::Instance();
}

int RunQuillora(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    App app(argc, argv);
    PrepareApp(app);
    return RunEventLoop(app, OpenMainWindow());
}
