/*
 * The application object stores the version data it is given and keeps a guarded pointer to the
 * shared menu bar.
 */
#include "app/App.h"

#include "desktop/widgets/DesktopMenuBar.h"

#include <stdexcept>

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

App *App::Instance()
{
    // qobject_cast gives null both when no application object exists and when it is a plain
    // QApplication, so either case raises.
    auto *app = qobject_cast<App *>(QCoreApplication::instance());
    if (!app)
        throw std::logic_error("the application object is not an App");
    return app;
}

void App::SetVersionData(int major, int minor, int bug, int nonRelease, StageCodes stage, const QString &longVersion,
                         const QString &shortVersion, const QString &packageInfo)
{
    mMajorVersion = major;
    mMinorVersion = minor;
    mBugVersion = bug;
    mNonReleaseVersion = nonRelease;
    mStageCode = stage;
    mLongVersion = longVersion;
    mShortVersion = shortVersion;
    mPackageInfo = packageInfo;
    // Only the short version becomes Qt's application version.
    setApplicationVersion(shortVersion);
}

FolderItem App::ExecutableFile()
{
    return FolderItem(QCoreApplication::applicationFilePath());
}

DesktopMenuBar *App::MenuBar() const
{
    return mMenuBar;
}

void App::SetMenuBar(DesktopMenuBar *menuBar)
{
    mMenuBar = menuBar;
}
