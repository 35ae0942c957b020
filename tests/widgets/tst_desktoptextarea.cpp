#include "desktop/text/PlainTextArea.h"
#include "desktop/widgets/DesktopTextArea.h"

#include <QTest>

class TestDesktopTextArea : public QObject
{
    Q_OBJECT

private slots:
    void wrapsAnywhereOnlyWhileARunCannotBreak_data();
    void wrapsAnywhereOnlyWhileARunCannotBreak();
    void editsSwitchTheModeBothWays();
    void givesTextBackAsPlainTextAreaTextSays_data();
    void givesTextBackAsPlainTextAreaTextSays();
};

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    const QString longest(1000, QLatin1Char('x'));
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("ordinary words") << QStringLiteral("#music #newsong #beats\n\nA hook line") << false;
    QTest::addRow("run at the limit") << longest << false;
    QTest::addRow("runs at the limit between spaces") << longest + u' ' + longest + u'\t' + longest << false;
    QTest::addRow("run one past the limit") << longest + u'x' << true;
    QTest::addRow("long run in a later paragraph") << QStringLiteral("hook\n\n") + longest + longest << true;
    QTest::addRow("line break splits the run") << longest + u'\n' + longest << false;
}

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    DesktopTextArea area;
    area.setPlainText(text);
    QCOMPARE(area.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    QCOMPARE(area.toPlainText(), text);
}

void TestDesktopTextArea::editsSwitchTheModeBothWays()
{
    DesktopTextArea area;
    area.resize(300, 120);
    area.setPlainText(QStringLiteral("start "));
    area.moveCursor(QTextCursor::End);
    area.insertPlainText(QString(1200, QLatin1Char('y')));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);

    // A space typed into the middle of the run breaks it into two short ones.
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(6 + 600);
    cursor.insertText(QStringLiteral(" "));
    QCOMPARE(area.wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(area.toPlainText().size(), 6 + 1200 + 1);
}

void TestDesktopTextArea::givesTextBackAsPlainTextAreaTextSays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("plain") << QStringLiteral("#a #b\n\nhook");
    QTest::addRow("no-break space") << QStringLiteral("#a") + QChar(QChar::Nbsp) + QStringLiteral("b");
    QTest::addRow("paragraph separator") << QStringLiteral("hook") + QChar(QChar::ParagraphSeparator)
            + QStringLiteral("#a");
    QTest::addRow("line separator") << QStringLiteral("hook") + QChar(QChar::LineSeparator) + QStringLiteral("#a");
    QTest::addRow("frame marks") << QStringLiteral("a") + QChar(0xFDD0) + QStringLiteral("b") + QChar(0xFDD1);
    QTest::addRow("lone CR") << QStringLiteral("hook\r#a\r");
    QTest::addRow("CR LF") << QStringLiteral("hook\r\n#a\r\n");
    QTest::addRow("LF CR and CR CR LF") << QStringLiteral("a\n\rb\r\r\nc");
    QTest::addRow("CR before separators") << QStringLiteral("a\r") + QChar(QChar::LineSeparator) + QStringLiteral("b\r")
            + QChar(QChar::ParagraphSeparator) + QStringLiteral("c\r\n") + QChar(QChar::LineSeparator);
}

// The AI flow checks its blocks in the form PlainTextAreaText gives, so it must match the area.
void TestDesktopTextArea::givesTextBackAsPlainTextAreaTextSays()
{
    QFETCH(QString, text);
    DesktopTextArea area;
    area.setPlainText(text);
    QCOMPARE(area.toPlainText(), PlainTextAreaText(text));
    area.setPlainText(PlainTextAreaText(text));
    QCOMPARE(area.toPlainText(), PlainTextAreaText(text));
}

QTEST_MAIN(TestDesktopTextArea)
#include "tst_desktoptextarea.moc"
