/*
 * Tests path handling in FolderItem, dialog filters in FileType and SQL-style text in DateTime
 * with Qt Test. Each slot stands alone, and any files it makes live in its own temporary folder.
 */
#include "desktop/files/DateTime.h"
#include "desktop/files/FileType.h"
#include "desktop/files/FolderItem.h"

#include <QTemporaryDir>
#include <QtTest>

class TestFolderItem : public QObject
{
    Q_OBJECT

private slots:
    void childParentAndNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const FolderItem folder(dir.path());
        // The child is only named, not created, so it does not exist until the file is opened for
        // writing below.
        const FolderItem file = folder.Child(QStringLiteral("Groq Key.txt"));

        QCOMPARE(file.DisplayName(), QStringLiteral("Groq Key.txt"));
        QCOMPARE(file.Parent(), folder);
        QVERIFY(folder.Exists());
        QVERIFY(folder.IsFolder());
        QVERIFY(!file.Exists());

        // Opening for writing creates an empty file, which is enough to make Exists true.
        QFile touch(file.Path());
        QVERIFY(touch.open(QIODevice::WriteOnly));
        touch.close();
        QVERIFY(file.Exists());
        QVERIFY(!file.IsFolder());
    }

    void urlPathIsAnEncodedFileUrl()
    {
        const FolderItem file(QStringLiteral("/opt/Quillora app/User.html"));
        // The space becomes %20 in the URL text, and toLocalFile turns it back into a space.
        QCOMPARE(file.URLPath(), QStringLiteral("file:///opt/Quillora%20app/User.html"));
        QCOMPARE(file.URL().toLocalFile(), QStringLiteral("/opt/Quillora app/User.html"));
    }

    void emptyAndRootItems()
    {
        const FolderItem empty;
        QVERIFY(empty.IsEmpty());
        QVERIFY(!empty.Exists());
        QVERIFY(empty.Child(QStringLiteral("x")).IsEmpty());
        // The root has no parent, so Parent gives an empty item.
        QVERIFY(FolderItem(QStringLiteral("/")).Parent().IsEmpty());
        // Relative paths are taken from the working folder and cleaned.
        QCOMPARE(FolderItem(QStringLiteral("a/../b.txt")).Path(),
                 QDir::current().absoluteFilePath(QStringLiteral("b.txt")));
    }

    void fileTypeFilter()
    {
        const FileType text(QStringLiteral("Text"), {QStringLiteral(".txt"), QStringLiteral("text")});
        // A leading dot is added where it is missing, so "text" becomes ".text".
        QCOMPARE(text.Extensions(), QStringList({QStringLiteral(".txt"), QStringLiteral(".text")}));
        QCOMPARE(text.DialogFilter(), QStringLiteral("Text (*.txt *.text)"));
    }

    void sqlDateTimeIsLocal24Hour()
    {
        const QDateTime afternoon(QDate(2024, 3, 7), QTime(15, 4, 5), Qt::LocalTime);
        // The hour keeps the 24-hour clock, so 15 stays 15.
        QCOMPARE(DateTime(afternoon).SQLDateTime(), QStringLiteral("2024-03-07 15:04:05"));
        // A UTC time is shown in local time.
        QCOMPARE(DateTime(afternoon.toUTC()).SQLDateTime(), QStringLiteral("2024-03-07 15:04:05"));
        // Only the format is checked, because Now differs on every run.
        QVERIFY(QDateTime::fromString(DateTime::Now().SQLDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    }
};

QTEST_GUILESS_MAIN(TestFolderItem)
#include "tst_folderitem.moc"
