#include "desktop/widgets/Clipboard.h"
#include "desktop/widgets/DesktopTextField.h"
#include "desktop/widgets/EditCommand.h"

#include <QMenu>
#include <QMimeData>
#include <QtTest>

namespace {

const QString kMultiLine = QStringLiteral("Line one\r\nLine two\tTabbed\nthree\r");
const QString kOneLine = QStringLiteral("Line one Line two\tTabbed three ");

} // namespace

class TestDesktopTextField : public QObject
{
    Q_OBJECT

private slots:
    void pastedLineBreaksBecomeBlanks_data();
    void pastedLineBreaksBecomeBlanks();
    void everyWayInHoldsOneLine_data();
    void everyWayInHoldsOneLine();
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
    QTest::addRow("Ctrl+V") << "key";
    QTest::addRow("Edit menu") << "menu";
    QTest::addRow("context menu") << "context menu";
    QTest::addRow("drop") << "drop";
    QTest::addRow("insert") << "insert";
    QTest::addRow("setText") << "setText";
}

void TestDesktopTextField::everyWayInHoldsOneLine()
{
    QFETCH(QString, way);
    DesktopTextField field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setText(QStringLiteral("Title: "));
    Clipboard::SetText(kMultiLine);

    if (way == "key") {
        QTest::keySequence(&field, QKeySequence::Paste);
    } else if (way == "menu") {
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
        data.setText(kMultiLine);
        // Past the end of the text, so the drop lands after it; a drop goes where the drag entered.
        const QPointF at(field.width() - 2, field.height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&field, &drop);
        QVERIFY(drop.isAccepted());
    } else if (way == "insert") {
        field.insert(kMultiLine);
    } else {
        field.setText(QStringLiteral("Title: ") + kMultiLine);
    }

    QCOMPARE(field.text(), QStringLiteral("Title: ") + kOneLine);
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
