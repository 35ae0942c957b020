// The real save dialog, driven as a user would: typing a name and pressing Enter.

#include "desktop/widgets/SaveFileDialog.h"
#include "tests/support/FilesBelow.h"
#include "tests/support/ModalScript.h"

#include <QtTest>

namespace {

// Writes the four bytes "old\n" to a new or truncated file; true only when both the open and the
// full write succeed.
bool MakeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("old\n") == 4;
}

} // namespace

class TestSaveFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Both variables point at mHome, which lives as long as the test object, so any settings land
    // there and onlyTheSavedFileIsLeftAtHome can check what stays behind.
    void initTestCase()
    {
        // Before any dialog: where Qt's user settings go is fixed on first use.
        QVERIFY(mHome.isValid());
        qputenv("HOME", QFile::encodeName(mHome.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mHome.path()));
    }

    // Each row gives the names typed in turn and the expected path relative to the test folder;
    // the .txt filter adds the extension when the typed name has none, and typing the name of an
    // existing folder moves the dialog into it.
    void typedNames_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("expected");

        QTest::addRow("a name gets the extension") << QStringList{"tags"} << "tags.txt";
        QTest::addRow("another extension is kept") << QStringList{"tags.md"} << "tags.md";
        QTest::addRow("a folder name opens the folder") << QStringList{"folder", "tags"} << "folder/tags.txt";
        QTest::addRow("a folder name with a slash opens it") << QStringList{"folder/", "tags"} << "folder/tags.txt";
    }
    void typedNames()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));

        ModalScript script;
        for (const QString &text : typed)
            script.Type(text);
        script.Start();
        // The script must be started before ShowModal, which runs its own event loop until the
        // dialog is done.
        const std::optional<FolderItem> chosen = Dialog(dir.path()).ShowModal();

        QVERIFY(script.Finished());
        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(chosen);
        QCOMPARE(chosen->Path(), QDir(dir.path()).filePath(expected));
    }

    // One question at most, about the file that will be written; a folder is never offered.
    void replacing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // the one box expected, empty for none
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("expected"); // after No or a refusal, "other" is typed

        // %1 receives the name of the file that would be written, after the extension has been
        // added.
        const QString replace = "%1 already exists.\nDo you want to replace it?";
        QTest::addRow("the name the extension completes, yes")
            << QStringList{"notes.txt"} << "notes" << replace.arg("notes.txt") << true << "notes.txt";
        QTest::addRow("the name the extension completes, no")
            << QStringList{"notes.txt"} << "notes" << replace.arg("notes.txt") << false << "other.txt";
        QTest::addRow("a typed name with its extension")
            << QStringList{"tags.md"} << "tags.md" << replace.arg("tags.md") << true << "tags.md";
        // Only "exists" is present, but "exists.txt" is what would be written, so no question
        // comes up and the message is empty.
        QTest::addRow("a file of the typed name is not what is written")
            << QStringList{"exists"} << "exists" << QString() << false << "exists.txt";
        QTest::addRow("both exist: one question, about the file written")
            << QStringList{"exists", "exists.txt"} << "exists" << replace.arg("exists.txt") << true << "exists.txt";
        // The trailing slash makes the setup loop create a folder named dirtxt.txt; typing dirtxt
        // completes to it, the dialog refuses with an OK box, and "other" is typed next.
        QTest::addRow("a folder of the completed name")
            << QStringList{"dirtxt.txt/"} << "dirtxt"
            << "dirtxt.txt is a folder. Choose another name." << false << "other.txt";
    }
    void replacing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, yes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Names ending in '/' become folders, with the slash chopped off; all others become
        // four-byte files.
        for (const QString &name : files) {
            if (name.endsWith('/'))
                QVERIFY(QDir(dir.path()).mkdir(name.chopped(1)));
            else
                QVERIFY(MakeFile(dir.filePath(name)));
        }

        ModalScript script;
        script.Type(typed);
        QString shown;
        // A box is scripted only when one is expected: Yes or No for a replace question, OK for
        // any other message; the callback keeps the box text for the comparison with message.
        if (!message.isEmpty())
            script.Answer(message.contains("replace") ? (yes ? QDialogButtonBox::Yes : QDialogButtonBox::No)
                                                      : QDialogButtonBox::Ok,
                          [&shown](QWidget *box) { shown = ModalScript::Text(box); });
        // After No or a refusal the dialog stays open, so a second name is typed; the rows name
        // other.txt as the expected result in exactly those cases.
        if (expected == "other.txt")
            script.Type("other");
        script.Start();
        const std::optional<FolderItem> chosen = Dialog(dir.path()).ShowModal();

        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(script.Finished());
        // shown stays empty when no box was scripted, which matches the empty message of those
        // rows.
        QCOMPARE(shown, message);
        QVERIFY(chosen);
        QCOMPARE(chosen->Path(), dir.filePath(expected));
    }

    // The added extension may take a name past what the folder takes (255 bytes of UTF-8
    // here), which the dialog itself checks only in UTF-16 units before adding it.
    void namesPastTheLimitAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");

        // 252 'n' plus ".txt" is 256 bytes, one past 255; 251 of them give exactly 255.
        QTest::addRow("Latin, 252 + 4 bytes") << QString(252, 'n') << true;
        QTest::addRow("Latin, 251 + 4 bytes") << QString(251, 'n') << false;
        // Each of these letters is three bytes in UTF-8 but one UTF-16 unit: 84 of them are 252
        // bytes, 256 with ".txt", yet only 88 units.
        QTest::addRow("Thai, 84 letters, 252 + 4 bytes") << QString::fromUtf8("ก").repeated(84) << true;
        QTest::addRow("Thai, 83 letters") << QString::fromUtf8("ก").repeated(83) << false;
        // 85 letters alone are 255 bytes and fit; the added ".txt" takes them to 259.
        QTest::addRow("Devanagari, 85 letters") << QString::fromUtf8("क").repeated(85) << true;
        QTest::addRow("Devanagari with its own extension, 258 bytes")
            << QString::fromUtf8("क").repeated(85) + ".md" << true;
        QTest::addRow("Devanagari with its own extension, 255 bytes")
            << QString::fromUtf8("क").repeated(84) + ".md" << false;
        QTest::addRow("Japanese, 84 kana") << QString::fromUtf8("の").repeated(84) << true;
        // Each emoji is four bytes and two UTF-16 units: 63 give 252 + 4 = 256 bytes, while 62
        // give 248 + 4 = 252.
        QTest::addRow("emoji, 63") << QString::fromUtf8("😀").repeated(63) << true;
        QTest::addRow("emoji, 62") << QString::fromUtf8("😀").repeated(62) << false;
    }
    void namesPastTheLimitAreRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QTemporaryDir dir;

        ModalScript script;
        script.Type(typed);
        QString shown;
        // A refused name brings one OK box, after which the dialog still waits, so "short" is
        // typed and short.txt is the result.
        if (refused) {
            script.Answer(QDialogButtonBox::Ok, [&shown](QWidget *box) { shown = ModalScript::Text(box); });
            script.Type("short");
        }
        script.Start();
        const std::optional<FolderItem> chosen = Dialog(dir.path()).ShowModal();

        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(script.Finished());
        QVERIFY(chosen);
        if (refused) {
            QVERIFY2(shown.contains(" is too long: a file name in this folder may have at most 255 bytes"),
                     qPrintable(shown));
            QCOMPARE(chosen->Path(), dir.filePath("short.txt"));
        } else {
            // encodeName gives the bytes the file system sees; the accepted name, extension
            // included, must fit in 255 of them.
            QVERIFY(QFile::encodeName(chosen->DisplayName()).size() <= 255);
            QVERIFY(chosen->DisplayName().startsWith(typed));
        }
        // The dialog only chooses a path and creates nothing in the folder.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // Qt's file dialog stores its folders in the user's settings; nothing of them may stay
    // in the home or configuration folder.
    void onlyTheSavedFileIsLeftAtHome()
    {
        // The first dialog is cancelled and returns nothing, and the second gets "tags"; both
        // start in the home folder, so any settings written in between would show up in the
        // listing below.
        ModalScript script;
        script.Cancel();
        script.Type("tags");
        script.Start();
        QVERIFY(!Dialog(mHome.path()).ShowModal());
        const std::optional<FolderItem> chosen = Dialog(mHome.path()).ShowModal();
        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(script.Finished());
        QVERIFY(chosen);
        // The only file the test itself writes, so FilesBelow should list nothing else.
        QVERIFY(MakeFile(chosen->Path()));

        QCOMPARE(FilesBelow(mHome.path()), QStringList{"tags.txt"});
    }

private:
    // Every test builds the dialog the same way, with a .txt filter that supplies the missing
    // extension and the given start folder; each call returns a new dialog for one ShowModal.
    static SaveFileDialog Dialog(const QString &folder)
    {
        SaveFileDialog dialog;
        dialog.SetTitle("Save Tags");
        dialog.SetFilter(FileType("Text", {".txt"}));
        dialog.SetInitialFolder(FolderItem(folder));
        return dialog;
    }

    // HOME and XDG_CONFIG_HOME point here for the whole run, so it must outlive every dialog.
    QTemporaryDir mHome;
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
