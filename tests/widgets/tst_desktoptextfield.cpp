#include "desktop/text/SingleLineText.h"
#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/EditCommand.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

namespace {

// Texts as they come in, and as a field holds them: line breaks become blanks, the other
// C0 controls but the tab are dropped. Each begins with a printable character, as a
// key's text must to be typed.
struct InText
{
    const char *name;
    QString in;
    QString held;
};

const QList<InText> &InTexts()
{
    static const QList<InText> texts = {
        {"Latin, CR LF, LF, CR and a tab", QStringLiteral("Line one\r\nLine two\tTabbed\nthree\r"),
         QStringLiteral("Line one Line two\tTabbed three ")},
        {"Thai, LF", QStringLiteral("สวัสดี\nครับ"), QStringLiteral("สวัสดี ครับ")},
        {"Devanagari, CR", QStringLiteral("नमस्ते\rदुनिया"), QStringLiteral("नमस्ते दुनिया")},
        {"Hangul, line separator", QStringLiteral("안녕\u2028하세요"), QStringLiteral("안녕 하세요")},
        {"Japanese, paragraph separator and NUL", QString::fromUtf16(u"夜の\u2029ドライブ\u0000!", 9),
         QStringLiteral("夜の ドライブ!")},
        {"emoji, next line and escape", QStringLiteral("🎵\u0085🎶\u001B[0m"), QStringLiteral("🎵 🎶[0m")},
        {"Arabic, vertical tab, form feed and bell", QStringLiteral("مرحبا\vبالعالم\f\u0007"),
         QStringLiteral("مرحبا بالعالم ")},
        {"every C0 control; DEL and C1 controls but next line kept",
         QString::fromUtf16(u"x\u0000\u0001\u0002\u0003\u0004\u0005\u0006\u0007\u0008\u0009\u000A\u000B\u000C"
                            u"\u000D\u000E\u000F\u0010\u0011\u0012\u0013\u0014\u0015\u0016\u0017\u0018\u0019"
                            u"\u001A\u001B\u001C\u001D\u001E\u001F\u007F\u0080\u0085\u009F",
                            37),
         QStringLiteral("x\t    \u007F\u0080 \u009F")},
    };
    return texts;
}

void SendKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

void Commit(QWidget *to, const QString &text, int replaceFrom = 0, int replaceLength = 0,
            const QList<QInputMethodEvent::Attribute> &attributes = {})
{
    QInputMethodEvent event(QString(), attributes);
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(to, &event);
}

} // namespace

class TestDesktopTextField : public QObject
{
    Q_OBJECT

private slots:
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void everyWayInHoldsOneLine_data();
    void everyWayInHoldsOneLine();
    void inputMethodCommitIsPlacedAsQtPlacesIt();
    void keysThatTypeNothingStillWork();
    void pasteKeysPasteWhatQtPastes_data();
    void pasteKeysPasteWhatQtPastes();
    void pasteIsOneUndoStep_data();
    void pasteIsOneUndoStep();
};

void TestDesktopTextField::pastedLineBreaksBecomeBlanks_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addRow("LF and tab") << "Line one\nLine two\tTabbed\nthree"
                                << "Line one Line two\tTabbed three";
    QTest::addRow("CR LF counts once") << "a\r\nb"
                                       << "a b";
    QTest::addRow("CR alone") << "a\rb"
                              << "a b";
    QTest::addRow("LF CR is two breaks") << "a\n\rb"
                                         << "a  b";
    QTest::addRow("empty line kept as blanks") << "a\n\nb"
                                               << "a  b";
    QTest::addRow("spreadsheet cell") << "Night Drive\n"
                                      << "Night Drive ";
    QTest::addRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << "a b c";
    QTest::addRow("next line, vertical tab, form feed") << QStringLiteral("a\u0085b\vc\fd") << "a b c d";
    QTest::addRow("tabs and other blanks kept") << QStringLiteral("a\tb\u00A0c") << QStringLiteral("a\tb\u00A0c");
}

// As the user pastes: Ctrl+V with the text on the system clipboard.
void TestDesktopTextField::pastedLineBreaksBecomeBlanks()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    DesktopTextField field;
    field.setText(QStringLiteral("[]"));
    field.setCursorPosition(1);
    Clipboard::SetText(clipboard);

    QTest::keySequence(&field, QKeySequence::Paste);

    QCOMPARE(field.text(), u'[' + text + u']');
    QCOMPARE(field.cursorPosition(), 1 + text.size());
    QCOMPARE(Clipboard::Text(), clipboard);
}

void TestDesktopTextField::everyWayInHoldsOneLine_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("held");
    const char *const ways[]
        = {"Ctrl+V", "Shift+Insert", "Edit menu", "context menu", "drop", "insert", "setText", "input method",
           "typed"};
    for (const char *way : ways) {
        for (const InText &text : InTexts())
            QTest::addRow("%s: %s", way, text.name) << QString::fromLatin1(way) << text.in << text.held;
    }
}

void TestDesktopTextField::everyWayInHoldsOneLine()
{
    QFETCH(QString, way);
    QFETCH(QString, in);
    QFETCH(QString, held);
    DesktopTextField field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("Title: "));
    Clipboard::SetText(in);
    QCOMPARE(Clipboard::Text(), in);

    if (way == "Ctrl+V") {
        SendKey(&field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == "Shift+Insert") {
        SendKey(&field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == "Edit menu") {
        QVERIFY(RunEditCommand(EditCommand::Paste, &field));
    } else if (way == "context menu") {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    } else if (way == "drop") {
        QMimeData data;
        data.setText(in);
        // Past the end of the text, so the drop lands after it; a drop goes where the drag entered.
        const QPointF at(field.width() - 2, field.height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QVERIFY(drop.isAccepted());
    } else if (way == "insert") {
        field.insert(in);
    } else if (way == "setText") {
        field.setText(QStringLiteral("Title: ") + in);
    } else if (way == "input method") {
        Commit(&field, in);
    } else {
        // One key whose text is all of it, as an on-screen keyboard or a compose sequence may send.
        SendKey(&field, Qt::Key_unknown, Qt::NoModifier, in);
    }

    QCOMPARE(field.text(), QStringLiteral("Title: ") + held);
    QCOMPARE(field.cursorPosition(), field.text().size());
}

// The commit replaces what Qt's own commit replaces and leaves the cursor where the input
// method puts it; the preedit text never reaches text().
void TestDesktopTextField::inputMethodCommitIsPlacedAsQtPlacesIt()
{
    DesktopTextField field;
    field.setText(QStringLiteral("[ab]"));
    field.setCursorPosition(3);

    QInputMethodEvent preedit(QStringLiteral("に\nほ"), {});
    QApplication::sendEvent(&field, &preedit);
    QCOMPARE(field.text(), QStringLiteral("[ab]"));

    // "ab" replaced, then the cursor put at the end of the commit, counted in the input
    // method's text of five characters.
    Commit(&field, QString::fromUtf16(u"日\u0000本\n語", 5), -2, 2,
           {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 1 + 5, 0, QVariant())});
    QCOMPARE(field.text(), QStringLiteral("[日本 語]"));
    QCOMPARE(field.cursorPosition(), 1 + 4);

    // A selection the input method makes after the commit keeps its length.
    field.setCursorPosition(1);
    Commit(&field, QStringLiteral("\u0001x"), 0, 0,
           {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 1 + 2, 4, QVariant())});
    QCOMPARE(field.text(), QStringLiteral("[x日本 語]"));
    QCOMPARE(field.selectionStart(), 2);
    QCOMPARE(field.selectedText(), QStringLiteral("日本 語"));

    // A selected text is replaced by the commit.
    field.setSelection(1, 1);
    Commit(&field, QStringLiteral("y\r\nz"));
    QCOMPARE(field.text(), QStringLiteral("[y z日本 語]"));
    QCOMPARE(field.cursorPosition(), 4);
}

// Keys whose text is a control character are commands, as in Qt's line edit.
void TestDesktopTextField::keysThatTypeNothingStillWork()
{
    DesktopTextField field;
    field.setText(QStringLiteral("한글"));
    QSignalSpy returns(&field, &QLineEdit::returnPressed);

    SendKey(&field, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    SendKey(&field, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    QCOMPARE(field.text(), QStringLiteral("한글"));
    QCOMPARE(returns.size(), 2);

    SendKey(&field, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCOMPARE(field.text(), QStringLiteral("한"));
    SendKey(&field, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    SendKey(&field, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\u001B"));
    QCOMPARE(field.text(), QStringLiteral("한"));
}

void TestDesktopTextField::pasteKeysPasteWhatQtPastes_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard");
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::Key_F18)}) {
        const QByteArray name = keys.toString().toUtf8();
        QTest::addRow("%s, one line", name.constData()) << keys << QStringLiteral("ひとつ");
        QTest::addRow("%s, two lines", name.constData()) << keys << QStringLiteral("ひと\nつ");
    }
}

// Whether a key pastes, and from the clipboard or the selection, is Qt's line edit's
// choice for the keyboard scheme in use (here that of the offscreen platform).
void TestDesktopTextField::pasteKeysPasteWhatQtPastes()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    Clipboard::SetText(clipboard);
    QClipboard *system = QGuiApplication::clipboard();
    if (system->supportsSelection())
        system->setText(QStringLiteral("selection\ntext"), QClipboard::Selection);
    QLineEdit plain(QStringLiteral("[]"));
    DesktopTextField field;
    field.setText(QStringLiteral("[]"));
    plain.setCursorPosition(1);
    field.setCursorPosition(1);

    const QKeyCombination key = keys[0];
    SendKey(&plain, key.key(), key.keyboardModifiers());
    SendKey(&field, key.key(), key.keyboardModifiers());

    QCOMPARE(field.text(), SingleLineText(plain.text()));
}

void TestDesktopTextField::pasteIsOneUndoStep_data()
{
    QTest::addColumn<QString>("clipboard");
    // Qt's own paste runs for one line; a multi-line paste must undo the same way.
    QTest::addRow("one line") << "a b";
    QTest::addRow("two lines") << "a\nb";
}

void TestDesktopTextField::pasteIsOneUndoStep()
{
    QFETCH(QString, clipboard);
    DesktopTextField field;
    QTest::keyClicks(&field, QStringLiteral("Start"));
    Clipboard::SetText(clipboard);

    QTest::keySequence(&field, QKeySequence::Paste);
    QTest::keyClicks(&field, QStringLiteral("end"));
    QCOMPARE(field.text(), QStringLiteral("Starta bend"));

    // The typing after the paste, the paste and the typing before it come off one at a time.
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("Starta b"));
    QCOMPARE(field.cursorPosition(), 8);
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("Start"));
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QString());
    QTest::keySequence(&field, QKeySequence::Redo);
    QTest::keySequence(&field, QKeySequence::Redo);
    QCOMPARE(field.text(), QStringLiteral("Starta b"));

    // A selection is replaced, and its text comes back with one undo.
    field.setSelection(0, 5);
    QTest::keySequence(&field, QKeySequence::Paste);
    QCOMPARE(field.text(), QStringLiteral("a ba b"));
    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("Starta b"));
}

QTEST_MAIN(TestDesktopTextField)
#include "tst_desktoptextfield.moc"
