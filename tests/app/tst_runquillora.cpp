// The program as it runs for a user: its own start-up, in a child process of this test,
// driven through its window.

#include "desktop/widgets/DesktopCustomButton.h"
#include "desktop/widgets/DesktopMenuBar.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/MessageBox.h"
#include "desktop/widgets/SaveFileDialog.h"
#include "desktop/widgets/ShowURL.h"
#include "program/Program.h"
#include "tests/support/FilesBelow.h"
#include "tests/support/ModalScript.h"
#include "ui/mainwindow/TagsFile.h"
#include "ui/mainwindow/winMain.h"

#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <signal.h>
#include <sys/resource.h>

namespace {

// What the child does, named in its environment.
const char *const kChildVariable = "QUILLORA_TEST_CHILD";
const char *const kFileVariable = "QUILLORA_TEST_FILE";
const QString kTitle = QStringLiteral("Summer Song");
const rlim_t kSizeLimit = 1024;

QString Tags()
{
    return QString::fromUtf8("#夏の歌 #เพลงรัก #गीत #Summer ").repeated(100);
}

void Report(const QString &line)
{
    std::fputs(qPrintable(line.toUtf8() + '\n'), stdout);
    std::fflush(stdout);
}

// Saves twice through the window: under the size limit the child was started with, then
// with the limit lifted.
void SaveUnderSizeLimit()
{
    winMain *window = winMain::Instance();
    window->txtTitle()->setText(kTitle);
    window->txtTikTokHashtags()->setPlainText(Tags());
    QTest::mouseClick(window->btnSaveToFile(), Qt::LeftButton);
    Report(QStringLiteral("window open: %1").arg(window->isVisible()));

    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        Report(QStringLiteral("getrlimit failed"));
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        Report(QStringLiteral("setrlimit failed"));
    QTest::mouseClick(window->btnSaveToFile(), Qt::LeftButton);
    window->Close();
}

// Every Help command, a cancelled save and a save through the real dialog.
void UseEverything()
{
    winMain *window = winMain::Instance();
    window->txtTitle()->setText(kTitle);
    window->txtTikTokHashtags()->setPlainText(QStringLiteral("#Summer"));
    for (const char *command : {"HelpAbout", "HelpLicenseAgreement", "HelpUserDocumentation"})
        Report(QStringLiteral("%1: %2").arg(command).arg(window->MenuBar()->RunCommand(command)));

    ModalScript script;
    script.Cancel();
    script.Type(qEnvironmentVariable(kFileVariable));
    script.Start();
    QTest::mouseClick(window->btnSaveToFile(), Qt::LeftButton);
    QTest::mouseClick(window->btnSaveToFile(), Qt::LeftButton);
    Report(QStringLiteral("script finished: %1").arg(script.Finished()));
    // Qt's file dialog kept its settings for this run in the temporary folder.
    const QString settings = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    Report(QStringLiteral("settings kept in the temporary folder: %1")
               .arg(settings.startsWith(QDir::tempPath() + '/') && QFileInfo::exists(settings)));
    for (const QString &window : script.Unexpected())
        Report(QStringLiteral("unexpected: ") + window);
    window->Close();
}

int RunChild(const QByteArray &what, int argc, char **argv)
{
    MessageBox::SetTestHandler([](const QString &text) { Report(QStringLiteral("message: ") + text); });
    SetShowURLHandler([](const QUrl &url) { Report(QStringLiteral("opened: ") + url.toString()); });
    if (what == "size-limit") {
        SaveFileDialog::SetTestHandler(
            [](const SaveFileDialog &) { return std::optional<FolderItem>(qEnvironmentVariable(kFileVariable)); });
        qAddPreRoutine([] { QTimer::singleShot(0, SaveUnderSizeLimit); });
    } else {
        qAddPreRoutine([] { QTimer::singleShot(0, UseEverything); });
    }
    const int code = RunQuillora(argc, argv);
    Report(QStringLiteral("exit code: %1").arg(code));
    return code;
}

// Runs the program in a child with `environment` added; `limitFileSize` starts it under
// the size limit with SIGXFSZ at its default, as from a shell after "ulimit -f 1".
QStringList RunProgram(const QProcessEnvironment &environment, bool limitFileSize)
{
    QProcess child;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys())
        all.insert(name, environment.value(name));
    child.setProcessEnvironment(all);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (limitFileSize) {
        child.setChildProcessModifier([] {
            signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = kSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(90000)) {
        child.kill();
        child.waitForFinished();
        return {QStringLiteral("did not finish")};
    }
    QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (child.exitStatus() != QProcess::NormalExit)
        lines << QStringLiteral("ended by a signal");
    return lines;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestRunQuillora : public QObject
{
    Q_OBJECT

private slots:
    // Under a file-size limit the save is reported as failed and the program goes on.
    void saveUnderAFileSizeLimit()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QString::fromUtf8("夏の歌 tags.txt"));
        const QByteArray old = QByteArray("Old title\r\n#Old\n").repeated(10);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QVERIFY(TagsFile::Text(kTitle, Tags(), QString()).toUtf8().size() > qint64(kSizeLimit));

        QProcessEnvironment environment;
        environment.insert(kChildVariable, QStringLiteral("size-limit"));
        environment.insert(kFileVariable, path);
        const QStringList lines = RunProgram(environment, true);

        const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        QCOMPARE(lines,
                 QStringList({"message: The tags file could not be saved: Could not write " + path + ": " + reason,
                              "window open: 1", "exit code: 0"}));
        // The failed save kept the old file; the second, with room, wrote the window's text.
        QCOMPARE(FilesBelow(folder.path()), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(QString::fromUtf8(ReadBytes(path)), TagsFile::Text(kTitle, Tags(), QString()));
    }

    // The tags file is the only file the program leaves in the home and configuration
    // folders, whatever the user does; its own temporary files are gone after it quits.
    void onlyTheTagsFileIsLeft_data()
    {
        QTest::addColumn<bool>("temporaryFolderUsable");
        QTest::addRow("settings in a folder for this run") << true;
        QTest::addRow("no temporary folder to be had") << false;
    }
    void onlyTheTagsFileIsLeft()
    {
        QFETCH(bool, temporaryFolderUsable);
        QTemporaryDir home, temporary, runtime;
        QVERIFY(home.isValid() && temporary.isValid() && runtime.isValid());
        const QString path = home.filePath("tags");

        QProcessEnvironment environment;
        environment.insert(kChildVariable, QStringLiteral("everything"));
        environment.insert(kFileVariable, path);
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path());
        environment.insert("TMPDIR", temporaryFolderUsable ? temporary.path() : temporary.filePath("missing"));
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        const QStringList lines = RunProgram(environment, false);

        const QString guide = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/User.html").toString();
        QCOMPARE(lines,
                 QStringList({"HelpAbout: 1", "HelpLicenseAgreement: 1", "opened: " + guide, "HelpUserDocumentation: 1",
                              "script finished: 1",
                              QStringLiteral("settings kept in the temporary folder: %1").arg(temporaryFolderUsable),
                              "exit code: 0"}));
        QCOMPARE(FilesBelow(home.path()), QStringList{"tags.txt"});
        QCOMPARE(QString::fromUtf8(ReadBytes(path + ".txt")), TagsFile::Text(kTitle, "#Summer", QString()));
        QCOMPARE(FilesBelow(temporary.path()), QStringList());
    }
};

int main(int argc, char **argv)
{
    const QByteArray child = qgetenv(kChildVariable);
    if (!child.isEmpty())
        return RunChild(child, argc, argv);
    QCoreApplication app(argc, argv);
    TestRunQuillora test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runquillora.moc"
