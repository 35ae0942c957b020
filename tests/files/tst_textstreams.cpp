#include "desktop/files/IOException.h"
#include "desktop/files/TextInputStream.h"
#include "desktop/files/TextOutputStream.h"
#include "tests/support/FifoHangGuard.h"
#include "tests/support/FileSizeCap.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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

} // namespace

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
                // The system's reason reaches the message.
                QVERIFY2(error.Message().contains(QStringLiteral("too large")), qPrintable(error.Message()));
            }
        }
        QVERIFY(raised);
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("tags.txt")});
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
