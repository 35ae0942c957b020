#include "desktop/widgets/DesktopTextArea.h"

#include <QTest>

class TestDesktopTextArea : public QObject
{
    Q_OBJECT

private slots:
    void wrapsAnywhereOnlyWhileARunCannotBreak_data();
    void wrapsAnywhereOnlyWhileARunCannotBreak();
    void editsSwitchTheModeBothWays();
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

QTEST_MAIN(TestDesktopTextArea)
#include "tst_desktoptextarea.moc"
