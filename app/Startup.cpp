#include "app/Startup.h"

#include <QApplication>
#include <QTextStream>

int RunQuillora(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTextStream(stdout) << "Quillora: the main window is not built yet.\n";
    return 0;
}
