// The real save dialog, driven as a user would: typing a name and pressing Enter.

#include "desktop/widgets/SaveFileDialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Runs each step on the modal window it expects, as soon as that window is the active one.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    void Type(const QString &text)
    {
        mSteps.append({&QFileDialog::staticMetaObject, [text](QWidget *window) {
                           auto *edit = window->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                           QVERIFY(edit);
                           edit->setText(text);
                           QTest::keyClick(edit, Qt::Key_Return);
                       }});
    }
    void Answer(QMessageBox::StandardButton button)
    {
        mSteps.append({&QMessageBox::staticMetaObject, [button](QWidget *window) {
                           QAbstractButton *chosen = static_cast<QMessageBox *>(window)->button(button);
                           QVERIFY(chosen);
                           chosen->click();
                       }});
    }
    void Start() { mTimer = startTimer(10); }
    bool Finished() const { return mSteps.isEmpty(); }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QWidget *window = QApplication::activeModalWidget();
        if (mSteps.isEmpty() || !window || !window->isVisible() || !window->inherits(mSteps.first().type->className()))
            return;
        const Step step = mSteps.takeFirst().step;
        step(window);
        if (mSteps.isEmpty())
            killTimer(mTimer);
    }

private:
    struct Expected
    {
        const QMetaObject *type;
        Step step;
    };
    QList<Expected> mSteps;
    int mTimer = 0;
};

} // namespace

class TestSaveFileDialog : public QObject
{
    Q_OBJECT

private slots:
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
        const std::optional<FolderItem> chosen = Dialog(dir.path()).ShowModal();

        QVERIFY(script.Finished());
        QVERIFY(chosen);
        QCOMPARE(chosen->Path(), QDir(dir.path()).filePath(expected));
    }

    void replacingWhatTheExtensionNamesIsConfirmed_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::addRow("yes") << true;
        QTest::addRow("no, then another name") << false;
    }
    void replacingWhatTheExtensionNamesIsConfirmed()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        QFile existing(dir.filePath("notes.txt"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        ModalScript script;
        script.Type("notes");
        script.Answer(replace ? QMessageBox::Yes : QMessageBox::No);
        if (!replace)
            script.Type("other");
        script.Start();
        const std::optional<FolderItem> chosen = Dialog(dir.path()).ShowModal();

        QVERIFY(script.Finished());
        QVERIFY(chosen);
        QCOMPARE(chosen->Path(), dir.filePath(replace ? "notes.txt" : "other.txt"));
    }

private:
    static SaveFileDialog Dialog(const QString &folder)
    {
        SaveFileDialog dialog;
        dialog.SetTitle("Save Tags");
        dialog.SetFilter(FileType("Text", {".txt"}));
        dialog.SetInitialFolder(FolderItem(folder));
        return dialog;
    }
};

QTEST_MAIN(TestSaveFileDialog)
#include "tst_savefiledialog.moc"
