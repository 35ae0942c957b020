#pragma once

#include "desktop/files/FolderItem.h"

#include <QApplication>
#include <QPointer>

class DesktopMenuBar;

// The application object: version data, the program's own file and the shared menu bar.
class App : public QApplication
{
    Q_OBJECT
public:
    enum StageCodes { Development = 0, Alpha = 1, Beta = 2, Final = 3 };

    App(int &argc, char **argv);

    // The running application object; raises std::logic_error when it is not an App.
    static App *Instance();

    void SetVersionData(int major, int minor, int bug, int nonRelease, StageCodes stage, const QString &longVersion,
                        const QString &shortVersion, const QString &packageInfo);
    int MajorVersion() const { return mMajorVersion; }
    int MinorVersion() const { return mMinorVersion; }
    int BugVersion() const { return mBugVersion; }
    int NonReleaseVersion() const { return mNonReleaseVersion; }
    StageCodes StageCode() const { return mStageCode; }
    QString LongVersion() const { return mLongVersion; }
    QString ShortVersion() const { return mShortVersion; }
    QString PackageInfo() const { return mPackageInfo; }

    // The running program's executable file.
    static FolderItem ExecutableFile();

    DesktopMenuBar *MenuBar() const;
    void SetMenuBar(DesktopMenuBar *menuBar);

private:
    int mMajorVersion = 0;
    int mMinorVersion = 0;
    int mBugVersion = 0;
    int mNonReleaseVersion = 0;
    StageCodes mStageCode = Development;
    QString mLongVersion;
    QString mShortVersion;
    QString mPackageInfo;
    QPointer<DesktopMenuBar> mMenuBar;
};
