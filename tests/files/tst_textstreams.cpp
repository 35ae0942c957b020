#include "desktop/files/IOException.h"
#include "desktop/files/TextInputStream.h"
#include "desktop/files/TextOutputStream.h"
#include "tests/support/FileSizeCap.h"

#include <QTemporaryDir>
#include <QtTest>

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
        // A short text sits in the stream's buffer until Close; a long one fails at Write.
        QTest::addRow("fails at close") << 1000;
        QTest::addRow("fails at write") << 64 * 1024;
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
