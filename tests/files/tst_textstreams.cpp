#include "desktop/files/IOException.h"
#include "desktop/files/TextInputStream.h"
#include "desktop/files/TextOutputStream.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/FileSizeCap.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct stat StatOf(const QString &path)
{
    struct stat info
    { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        qFatal("lstat %s: %s", qPrintable(path), std::strerror(errno));
    return info;
}

// The user a save runs as in SaveAsUser: root's permission bits do not bind, so a test run
// as root saves as "nobody" and prepares the files for that user.
constexpr uid_t kUnprivilegedId = 65534;

bool RunAsRoot()
{
    return ::geteuid() == 0;
}

// Makes `path` the unprivileged user's, when the test runs as root, and gives it `mode`.
bool Prepare(const QString &path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (RunAsRoot() && ::lchown(name.constData(), kUnprivilegedId, kUnprivilegedId) != 0)
        return false;
    return ::chmod(name.constData(), mode) == 0;
}

// Runs once, at the next ftruncate() of this process, before it: another program acting
// just before a save cuts the file, a moment no outside program can be timed to hit.
std::function<void()> gBeforeNextCut;

} // namespace

extern "C" int ftruncate(int handle, off_t length) noexcept
{
    if (const std::function<void()> meddle = std::exchange(gBeforeNextCut, nullptr))
        meddle();
    using Truncate = int (*)(int, off_t);
    static const auto real = reinterpret_cast<Truncate>(::dlsym(RTLD_NEXT, "ftruncate"));
    return real(handle, length);
}

namespace {

// What another program does to the file while a save has it open: between the save's
// opening and its write, between its write and its Close, or inside Close just before
// the cut.
enum class Meddling {
    None,
    ShortensBeforeWrite,
    ShortensAfterWrite,
    AppendsAfterWrite,
    SavesAsLongAfterWrite, // its own text, as long as the file is
    SavesLongerAfterWrite, // its own text, kLonger bytes longer than the file is
    ShortensBeforeCut,
};

// The length a meddling program cuts the file to.
constexpr off_t kShortenedTo = 10;
constexpr qsizetype kLonger = 16;

// The text another program saves, `length` bytes of it.
QByteArray OtherText(qsizetype length)
{
    const QByteArray line = "saved by another program\n";
    return line.repeated(length / line.size() + 1).left(length);
}

bool Meddle(const QString &path, Meddling meddling)
{
    const QByteArray name = QFile::encodeName(path);
    if (meddling == Meddling::ShortensBeforeWrite || meddling == Meddling::ShortensAfterWrite
        || meddling == Meddling::ShortensBeforeCut)
        return ::truncate(name.constData(), kShortenedTo) == 0;
    QByteArray text = "appended by another program\n";
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC;
    if (meddling == Meddling::SavesAsLongAfterWrite || meddling == Meddling::SavesLongerAfterWrite) {
        struct stat info;
        if (::stat(name.constData(), &info) != 0)
            return false;
        text = OtherText(info.st_size + (meddling == Meddling::SavesLongerAfterWrite ? kLonger : 0));
        flags = O_WRONLY | O_TRUNC | O_CLOEXEC;
    }
    const int handle = ::open(name.constData(), flags);
    if (handle < 0)
        return false;
    const bool written = ::write(handle, text.constData(), text.size()) == text.size();
    return ::close(handle) == 0 && written;
}

bool MeddlesAfterWrite(Meddling meddling)
{
    return meddling == Meddling::ShortensAfterWrite || meddling == Meddling::AppendsAfterWrite
        || meddling == Meddling::SavesAsLongAfterWrite || meddling == Meddling::SavesLongerAfterWrite;
}

// What a save of `text` over `old` that another program meddled with leaves in the file.
QByteArray LeftAfter(Meddling meddling, const QByteArray &old, const QByteArray &text)
{
    const qsizetype length = std::max(old.size(), text.size());
    switch (meddling) {
    case Meddling::AppendsAfterWrite:
        return old; // cut back to its old text
    case Meddling::SavesAsLongAfterWrite:
        return OtherText(length).left(text.size()); // the cut has shortened it already
    case Meddling::SavesLongerAfterWrite:
        return OtherText(length + kLonger);
    case Meddling::ShortensBeforeCut:
        return text.left(kShortenedTo) + QByteArray(text.size() - kShortenedTo, '\0'); // padded by the cut
    default:
        return old.left(kShortenedTo);
    }
}

struct SaveOutcome
{
    bool finished = false; // the child ran to its end
    QString message;       // the IOException's message, empty when none was raised
};

// Saves `text` to `path` in a child process that runs as an ordinary user (see
// kUnprivilegedId) under an optional file-size cap, closing the stream or not, while
// another program may meddle with the file.
SaveOutcome SaveAsUser(const QString &path, const QString &text, rlim_t cap, bool close, Meddling meddling)
{
    int channel[2];
    if (::pipe(channel) != 0)
        qFatal("pipe: %s", std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0)
        qFatal("fork: %s", std::strerror(errno));
    if (child == 0) {
        ::close(channel[0]);
        if (RunAsRoot()
            && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 || ::setuid(kUnprivilegedId) != 0))
            ::_exit(2);
        QByteArray report;
        int code = 0;
        try {
            std::unique_ptr<FileSizeCap> sizeCap(cap > 0 ? new FileSizeCap(cap) : nullptr);
            auto out = TextOutputStream::Create(FolderItem(path));
            if (meddling == Meddling::ShortensBeforeWrite && !Meddle(path, meddling))
                ::_exit(4);
            out->Write(text);
            if (MeddlesAfterWrite(meddling) && !Meddle(path, meddling))
                ::_exit(4);
            if (meddling == Meddling::ShortensBeforeCut) {
                gBeforeNextCut = [&] {
                    if (!Meddle(path, meddling))
                        ::_exit(4);
                };
            }
            if (close)
                out->Close();
        } catch (const IOException &error) {
            report = error.Message().toUtf8();
            code = 1;
        }
        for (qsizetype sent = 0; sent < report.size();) {
            const ssize_t result = ::write(channel[1], report.constData() + sent, report.size() - sent);
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0)
                ::_exit(3);
            sent += result;
        }
        ::_exit(::close(channel[1]) == 0 ? code : 3);
    }

    ::close(channel[1]);
    QByteArray report;
    char buffer[512];
    for (;;) {
        const ssize_t result = ::read(channel[0], buffer, sizeof buffer);
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0)
            qFatal("read: %s", std::strerror(errno));
        if (result == 0)
            break;
        report.append(buffer, result);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            qFatal("waitpid: %s", std::strerror(errno));
    }
    SaveOutcome outcome;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.finished = code == 0 || code == 1;
    outcome.message = QString::fromUtf8(report);
    if (code == 1 && outcome.message.isEmpty())
        outcome.finished = false;
    return outcome;
}

} // namespace

Q_DECLARE_METATYPE(Meddling)

class TestTextStreams : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsUnicodeAndLineEndings()
    {
        QTemporaryDir dir;
        const FolderItem file = FolderItem(dir.path()).Child(QStringLiteral("tags.txt"));
        const QString text = QStringLiteral("Café – #Tag\r\nline two\n");

        auto out = TextOutputStream::Create(file);
        out->Write(text);
        out->Close();

        auto in = TextInputStream::Open(file);
        QCOMPARE(in->ReadAll(), text);
        in->Close();
        QCOMPARE(ReadBytes(file.Path()), text.toUtf8());
    }

    void createReplacesAnExistingFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tags.txt"));
        WriteBytes(path, QByteArray(4096, 'x'));

        auto out = TextOutputStream::Create(FolderItem(path));
        out->Write(QStringLiteral("short"));
        // Nothing changes on disk until the stream is closed.
        QCOMPARE(ReadBytes(path), QByteArray(4096, 'x'));
        out->Close();
        QCOMPARE(ReadBytes(path), QByteArray("short"));
    }

    void unclosedStreamLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tags.txt"));
        WriteBytes(path, "old");
        {
            auto out = TextOutputStream::Create(FolderItem(path));
            out->Write(QStringLiteral("new"));
        }
        QCOMPARE(ReadBytes(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tags.txt")});
    }

    void failedWriteLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<int>("length");
        // A short text fits in a write buffer, which a save may flush only at Close; a long
        // one does not. Either way the failure is reported and the old file kept.
        QTest::addRow("shorter than a write buffer") << 1000;
        QTest::addRow("longer than a write buffer") << 64 * 1024;
    }
    void failedWriteLeavesTheOldFileWhole()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tags.txt"));
        const QByteArray old = "title\n=====\n#old #tags\n";
        WriteBytes(path, old);

        bool raised = false;
        {
            const FileSizeCap cap(100);
            try {
                auto out = TextOutputStream::Create(FolderItem(path));
                out->Write(QString(length, QLatin1Char('n')));
                out->Close();
            } catch (const IOException &error) {
                raised = true;
                QVERIFY2(error.Message().contains(path), qPrintable(error.Message()));
                // The system's reason reaches the message, in the system's language.
                QVERIFY2(error.Message().contains(FileSizeCap::ErrorText()), qPrintable(error.Message()));
            }
        }
        QVERIFY(raised);
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tags.txt")});
    }

    void folderWithoutNewFiles_data()
    {
        // The user may write shared/mine.txt and shared/short.txt (shorter than the new
        // text) and only read shared/readonly.txt; shared/ itself takes no new files. open/
        // is the user's own folder.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("cap");
        QTest::addColumn<bool>("close");
        QTest::addColumn<Meddling>("meddling");
        // "in place", "renamed", "kept", "changed" (the old bytes go back) or "not restored"
        // (no old byte is put back over the other program's bytes)
        QTest::addColumn<QString>("outcome");

        const Meddling none = Meddling::None;
        QTest::addRow("own file, refused folder: written in place")
            << "shared/mine.txt" << 0 << true << none << "in place";
        QTest::addRow("through a link to it: written in place") << "open/link.txt" << 0 << true << none << "in place";
        QTest::addRow("folder that takes files: renamed as always") << "open/own.txt" << 0 << true << none << "renamed";
        QTest::addRow("failed write in place keeps the old text") << "shared/mine.txt" << 60 << true << none << "kept";
        QTest::addRow("unclosed stream in place keeps the old text")
            << "shared/mine.txt" << 0 << false << none << "kept";
        QTest::addRow("read-only file is refused") << "shared/readonly.txt" << 0 << true << none << "kept";
        QTest::addRow("new file is refused") << "shared/new.txt" << 0 << true << none << "kept";
        // The old bytes go back, but never past the length the other program left.
        QTest::addRow("another writer shortens the file before the text is written")
            << "shared/mine.txt" << 0 << true << Meddling::ShortensBeforeWrite << "changed";
        QTest::addRow("another writer shortens the file after the text is written")
            << "shared/mine.txt" << 0 << true << Meddling::ShortensAfterWrite << "changed";
        QTest::addRow("another writer appends during the save")
            << "shared/short.txt" << 0 << true << Meddling::AppendsAfterWrite << "changed";
        // Another program's text is never written over with the old bytes, and success is
        // never reported for a file that does not hold the new text.
        QTest::addRow("another writer saves a text as long as the file during the save")
            << "shared/mine.txt" << 0 << true << Meddling::SavesAsLongAfterWrite << "not restored";
        QTest::addRow("another writer saves a longer text during the save")
            << "shared/mine.txt" << 0 << true << Meddling::SavesLongerAfterWrite << "not restored";
        QTest::addRow("another writer shortens the file just before the cut")
            << "shared/mine.txt" << 0 << true << Meddling::ShortensBeforeCut << "not restored";
    }
    void folderWithoutNewFiles()
    {
        QFETCH(QString, target);
        QFETCH(int, cap);
        QFETCH(bool, close);
        QFETCH(Meddling, meddling);
        QFETCH(QString, outcome);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("open")));
        const QString mine = dir.filePath(QStringLiteral("shared/mine.txt"));
        const QByteArray oldMine = "Old title\n\n#Old #Tags #Longer #Than #The #New #Ones #Are #Here #And #More\n"
                                   "and a long tail of old tags that the new text does not reach at all\n";
        WriteBytes(mine, oldMine);
        WriteBytes(dir.filePath(QStringLiteral("shared/short.txt")), "Old tags\n");
        WriteBytes(dir.filePath(QStringLiteral("shared/readonly.txt")), "read only");
        WriteBytes(dir.filePath(QStringLiteral("open/own.txt")), "own");
        QVERIFY(QFile::link(mine, dir.filePath(QStringLiteral("open/link.txt"))));
        QVERIFY(Prepare(mine, 0640));
        QVERIFY(Prepare(dir.filePath(QStringLiteral("shared/short.txt")), 0640));
        QVERIFY(Prepare(dir.filePath(QStringLiteral("shared/readonly.txt")), 0444));
        QVERIFY(Prepare(dir.filePath(QStringLiteral("open/own.txt")), 0640));
        QVERIFY(Prepare(dir.filePath(QStringLiteral("open")), 0755));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("shared"))).constData(), 0555) == 0);
        const auto reopen = qScopeGuard(
            [&] { ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("shared"))).constData(), 0755); });

        const QString path = dir.filePath(target);
        const QString written = QFileInfo(path).canonicalFilePath();
        QByteArray old;
        struct stat before
        { };
        if (!written.isEmpty()) {
            old = ReadBytes(written);
            before = StatOf(written);
        }
        const QString text = QStringLiteral("New title ไทย हिन्दी 한국어 日本語 العربية 🎵\n#New #Tags\n");

        const SaveOutcome result = SaveAsUser(path, text, rlim_t(cap), close, meddling);
        QVERIFY2(result.finished, "the save's child process did not run to its end");

        const QStringList sharedFiles
            = {QStringLiteral("mine.txt"), QStringLiteral("readonly.txt"), QStringLiteral("short.txt")};
        QCOMPARE(QDir(dir.filePath(QStringLiteral("shared"))).entryList(QDir::Files | QDir::Hidden), sharedFiles);
        if (outcome == QLatin1String("changed") || outcome == QLatin1String("not restored")) {
            QString message = QStringLiteral("Could not write %1: the file changed while it was being saved")
                                  .arg(FolderItem(path).NativePath());
            if (outcome == QLatin1String("not restored"))
                message += QStringLiteral(" (its old contents could not be put back)");
            QCOMPARE(result.message, message);
            QCOMPARE(ReadBytes(written), LeftAfter(meddling, old, text.toUtf8()));
            QCOMPARE(StatOf(written).st_ino, before.st_ino);
            return;
        }
        if (outcome == QLatin1String("kept")) {
            if (close)
                QVERIFY2(result.message.startsWith(QStringLiteral("Could not ")), qPrintable(result.message));
            if (cap > 0)
                QVERIFY2(result.message.contains(FileSizeCap::ErrorText()), qPrintable(result.message));
            if (!written.isEmpty()) {
                QCOMPARE(ReadBytes(written), old);
                QCOMPARE(StatOf(written).st_mode, before.st_mode);
            }
            return;
        }
        QVERIFY2(result.message.isEmpty(), qPrintable(result.message));
        QCOMPARE(ReadBytes(written), text.toUtf8());
        const struct stat after = StatOf(written);
        // Written in place, the file stays the same one; a rename puts a new one there.
        QCOMPARE(after.st_ino == before.st_ino, outcome == QLatin1String("in place"));
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("open/link.txt"))).isSymLink());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("open"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("link.txt"), QStringLiteral("own.txt")}));
    }

    void unusableTargetsRaise_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addRow("parent is a file") << QStringLiteral("plain.txt/tags.txt");
        QTest::addRow("missing folder") << QStringLiteral("missing/tags.txt");
        QTest::addRow("target is a folder") << QStringLiteral("folder");
    }
    void unusableTargetsRaise()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        WriteBytes(dir.filePath(QStringLiteral("plain.txt")), "keep");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

        const FolderItem target(dir.filePath(relativePath));
        QVERIFY_THROWS_EXCEPTION(IOException, TextOutputStream::Create(target));
        QVERIFY_THROWS_EXCEPTION(IOException, TextInputStream::Open(target));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("plain.txt"))), QByteArray("keep"));
    }

    void deviceFileIsNotReplaced()
    {
        // Replacing works by renaming over the target, which must not swap out a device.
        QVERIFY_THROWS_EXCEPTION(IOException, TextOutputStream::Create(FolderItem(QStringLiteral("/dev/null"))));
        QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    }

    void openRefusesWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("target"); // what the opened name leads to
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("reason");
        QTest::addRow("FIFO") << "fifo" << false << "it is not a regular file";
        QTest::addRow("link to a FIFO") << "fifo" << true << "it is not a regular file";
        QTest::addRow("link to /dev/zero") << "/dev/zero" << true << "it is not a regular file";
        QTest::addRow("folder") << "folder" << false << "it is a folder";
        QTest::addRow("link to a folder") << "folder" << true << "it is a folder";
    }
    void openRefusesWhatIsNotAPlainFile()
    {
        QFETCH(QString, target);
        QFETCH(bool, throughLink);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QString targetPath = target.startsWith(u'/') ? target : dir.filePath(target);
        QString path = targetPath;
        if (throughLink) {
            path = dir.filePath(QStringLiteral("link.txt"));
            QVERIFY(QFile::link(targetPath, path));
        }

        FifoHangGuard guard(fifo);
        QString message;
        try {
            TextInputStream::Open(FolderItem(path));
        } catch (const IOException &error) {
            message = error.Message();
        }
        QVERIFY2(!guard.Finish(), "open() waited for a writer");
        QCOMPARE(message, QStringLiteral("Could not open %1: %2").arg(FolderItem(path).NativePath(), reason));
    }

    void openFollowsALinkToAPlainFile()
    {
        QTemporaryDir dir;
        WriteBytes(dir.filePath(QStringLiteral("key.txt")), "gsk_linked");
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("key.txt")), link));

        auto in = TextInputStream::Open(FolderItem(link));
        QCOMPARE(in->ReadAll(), QStringLiteral("gsk_linked"));
    }

    void readAllDecodesByTheByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("gsk_Key\r\nnote: café 🎵\n");
        QTest::addRow("no mark: UTF-8") << text.toUtf8();
        QTest::addRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::addRow("UTF-16LE mark") << QByteArray("\xFF\xFE")
                + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
        QTest::addRow("UTF-16BE mark") << QByteArray("\xFE\xFF")
                + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text));
    }
    void readAllDecodesByTheByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Groq Key.txt"));
        WriteBytes(path, bytes);

        auto in = TextInputStream::Open(FolderItem(path));
        QCOMPARE(in->ReadAll(), QStringLiteral("gsk_Key\r\nnote: café 🎵\n"));
    }

    // A character cut short by the end of the file becomes U+FFFD, as the same bytes
    // do anywhere else.
    void readAllReplacesACharacterCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString bad(QChar::ReplacementCharacter);
        QTest::addRow("UTF-16LE: mark, one byte") << QByteArray("\xFF\xFE\x41", 3) << bad;
        QTest::addRow("UTF-16BE: mark, A, one byte") << QByteArray("\xFE\xFF\x00\x41\x0E", 5) << "A" + bad;
        // Each byte of a broken UTF-8 sequence is replaced, at the end as in the middle.
        QTest::addRow("UTF-8: euro sign cut short") << QByteArray("A\xE2\x82") << "A" + bad + bad;
        QTest::addRow("UTF-8: euro sign cut short, mid-stream") << QByteArray("A\xE2\x82\n") << "A" + bad + bad + "\n";
        QTest::addRow("UTF-8: Thai letter cut short")
            << QByteArray("\xE0\xB8\x81\xE0\xB8") << QString(QChar(0x0E01)) + bad + bad;
        QTest::addRow("UTF-8: emoji cut short") << QByteArray("\xF0\x9F\x8E") << bad + bad + bad;
    }
    void readAllReplacesACharacterCutShort()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Groq Key.txt"));
        WriteBytes(path, bytes);

        auto in = TextInputStream::Open(FolderItem(path));
        QCOMPARE(in->ReadAll(), text);
    }

    void closedStreamsRefuse()
    {
        QTemporaryDir dir;
        const FolderItem file = FolderItem(dir.path()).Child(QStringLiteral("a.txt"));
        auto out = TextOutputStream::Create(file);
        out->Close();
        out->Close(); // harmless
        QVERIFY_THROWS_EXCEPTION(IOException, out->Write(QStringLiteral("late")));

        auto in = TextInputStream::Open(file);
        in->Close();
        QVERIFY_THROWS_EXCEPTION(IOException, in->ReadAll());
    }
};

QTEST_GUILESS_MAIN(TestTextStreams)
#include "tst_textstreams.moc"
