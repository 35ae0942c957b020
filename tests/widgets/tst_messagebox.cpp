// The real message box: a long text, a path without blanks among it, is shown whole.

#include "desktop/widgets/MessageBox.h"
#include "tests/support/ModalScript.h"

#include <QScreen>
#include <QtTest>

namespace {

// Checks that `box` shows all of `text` inside itself and on the screen.
void CheckShownWhole(QWidget *box, const QString &text)
{
    // The box must fit the available area of its own screen, so a long path with no blanks must
    // not widen it past the screen.
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
             qPrintable(QStringLiteral("box %1x%2").arg(box->width()).arg(box->height())));
    // Two kinds of box are accepted: one with a QLabel under this object name, or else one that
    // shows the text in a QTextEdit.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        // A QMessageBox's label: it needs its minimum width to show its longest line.
        QCOMPARE(label->text(), text);
        QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                 qPrintable(QStringLiteral("text needs %1 pixels, has %2")
                                .arg(label->minimumSizeHint().width())
                                .arg(label->width())));
        return;
    }
    // Without that label, the box must hold a QTextEdit with exactly the text, lying wholly inside
    // the box.
    auto *view = box->findChild<QTextEdit *>();
    QVERIFY(view);
    QCOMPARE(view->toPlainText(), text);
    QVERIFY(box->rect().contains(view->geometry()));
    const QTextDocument *document = view->document();
    // idealWidth is the width the laid-out document needs; if it were more than the viewport's
    // width, part of each line would be cut off or need scrolling.
    QVERIFY2(
        document->idealWidth() <= view->viewport()->width(),
        qPrintable(
            QStringLiteral("text needs %1 pixels, has %2").arg(document->idealWidth()).arg(view->viewport()->width())));
    // The whole document must fit in height too, so nothing lies below the visible part.
    QVERIFY2(document->size().height() <= view->viewport()->height(),
             qPrintable(QStringLiteral("text is %1 pixels high, shown %2")
                            .arg(document->size().height())
                            .arg(view->viewport()->height())));
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void longPathsWrapInsideTheBox_data()
    {
        QTest::addColumn<QString>("text");
        const QString failure = "The tags file could not be saved: Could not write /tmp/%1/%2.txt: File name too long";
        QTest::addRow("short") << "Describe the clip or add a few keywords first.";
        // A 300-character folder name and a 252-character file name, neither with a blank, so the
        // text can only wrap inside a word.
        QTest::addRow("Latin path") << failure.arg(QString(300, 'n'), QString(252, 'x'));
        // Scripts without blanks between words, and emoji that take two UTF-16 units each, test
        // where the text may wrap beyond Latin letters.
        QTest::addRow("Thai path") << failure.arg(QString::fromUtf8("เพลงรักฤดูร้อน").repeated(20),
                                                  QString::fromUtf8("แท็ก").repeated(60));
        QTest::addRow("Japanese path") << failure.arg(QString::fromUtf8("夏の恋の歌").repeated(40),
                                                      QString::fromUtf8("タグ").repeated(80));
        QTest::addRow("Devanagari and emoji")
            << failure.arg(QString::fromUtf8("गीत😀").repeated(60), QString::fromUtf8("🎵").repeated(60));
    }
    void longPathsWrapInsideTheBox()
    {
        QFETCH(QString, text);
        ModalScript script;
        // The script runs the check on the box and then presses OK; Start comes before Show so the
        // script is ready when the modal box appears.
        script.Answer(QDialogButtonBox::Ok, [&text](QWidget *box) { CheckShownWhole(box, text); });
        script.Start();
        MessageBox::Show(text);
        // An empty Unexpected list and a finished script together show that the scripted box came
        // and was answered.
        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(script.Finished());
    }

    // The replace question of the save dialog, with the longest name a folder takes.
    void questionWrapsAndAnswers_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addRow("yes") << true;
        QTest::addRow("no") << false;
    }
    void questionWrapsAndAnswers()
    {
        QFETCH(bool, yes);
        // 251 letters plus ".txt" make a 255-character name; the line break puts the question on a
        // second line.
        const QString question = QString(251, 'n') + ".txt already exists.\nDo you want to replace it?";
        ModalScript script;
        QString title;
        script.Answer(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No, [&](QWidget *box) {
            title = box->windowTitle();
            CheckShownWhole(box, question);
        });
        script.Start();
        // AskYesNo returns true for Yes and false for No, and the title it is given must appear as
        // the box's window title.
        QCOMPARE(MessageBox::AskYesNo("Save Tags", question), yes);
        QCOMPARE(script.Unexpected(), QStringList());
        QVERIFY(script.Finished());
        QCOMPARE(title, QStringLiteral("Save Tags"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
