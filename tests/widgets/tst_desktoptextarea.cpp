#include "desktop/text/PlainTextArea.h"
#include "desktop/text/UnbreakableRun.h"
#include "desktop/widgets/DesktopTextArea.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <functional>

namespace {

constexpr int Longest = DesktopTextArea::LongestRunWrappedAtWords;

// The text of every line the area shows, laid out now; `allFit` tells whether each
// line is within the area's width, so that nothing is cut off at its edge.
QStringList ShownLines(DesktopTextArea &area, bool &allFit)
{
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(area.document()->documentLayout());
    QStringList lines;
    allFit = true;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
            allFit = allFit && line.naturalTextWidth() <= line.width();
        }
    }
    return lines;
}

bool OnOneLine(const QStringList &lines, const QString &word)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(word); });
}

// Counts each time the area lays out a block holding a long run in a mode other than
// breaking anywhere, which takes time quadratic in the run's length.
class SlowLayoutWatch
{
public:
    // The document layout follows every layout after an edit, and every other one that
    // changes the number of lines or the width, with one of these signals.
    explicit SlowLayoutWatch(DesktopTextArea &area)
    {
        QAbstractTextDocumentLayout *layout = area.document()->documentLayout();
        const auto check = [this, &area] {
            for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
                const QTextLayout *blockLayout = block.layout();
                if (blockLayout->lineCount() > 0 && blockLayout->textOption().wrapMode() != QTextOption::WrapAnywhere
                    && LongestUnbreakableRun(block.text()) > Longest)
                    ++slowLayouts;
            }
        };
        QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, &area, check);
        QObject::connect(layout, &QAbstractTextDocumentLayout::updateBlock, &area, check);
        QObject::connect(layout, &QAbstractTextDocumentLayout::update, &area, check);
    }

    int slowLayouts = 0;
};

} // namespace

class TestDesktopTextArea : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryLineWithinTheArea_data();
    void showsEveryLineWithinTheArea();
    void wrapsAnywhereOnlyWhileARunCannotBreak_data();
    void wrapsAnywhereOnlyWhileARunCannotBreak();
    void editsSwitchTheModeBothWays();
    void laysOutALongRunOnlyBreakingAnywhere_data();
    void laysOutALongRunOnlyBreakingAnywhere();
    void givesTextBackAsPlainTextAreaTextSays_data();
    void givesTextBackAsPlainTextAreaTextSays();
};

void TestDesktopTextArea::showsEveryLineWithinTheArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wholeWords");
    QTest::addColumn<QString>("wrappedWord");

    const QString query = QStringLiteral("watch?v=dQw4w9WgXcQ&list=PLx0sYbCqOb8TBPRdmBHs5Iftvv9TPboYG&index=12");
    QTest::addRow("words") << QStringLiteral("#music #newsong #beats #summer #nights #dance #party #love #vibes #hook")
                           << QStringList{"#music", "#newsong", "#summer", "#nights", "#vibes", "#hook"} << QString();
    QTest::addRow("URL wider than the area") << "Watch the full cut: https://www.example.com/" + query + " now"
                                             << QStringList{"Watch", "the", "full", "cut:", "now"} << query;
    QTest::addRow("long hashtag") << "#Summernights" + QStringLiteral("Summernights").repeated(11) + " #music #beats"
                                  << QStringList{"#music", "#beats"} << QStringLiteral("Summernights").repeated(12);
    QTest::addRow("runs at the limit between spaces")
        << QString(Longest, QLatin1Char('x')) + u' ' + QString(Longest, QLatin1Char('y')) + " #hook"
        << QStringList{"#hook"} << QString(Longest, QLatin1Char('y'));
    // Breaking anywhere, short words may be split too.
    QTest::addRow("run past the limit") << "#hook " + QString(Longest + 1, QLatin1Char('z')) << QStringList()
                                        << QString(Longest + 1, QLatin1Char('z'));
}

void TestDesktopTextArea::showsEveryLineWithinTheArea()
{
    QFETCH(QString, text);
    QFETCH(QStringList, wholeWords);
    QFETCH(QString, wrappedWord);
    DesktopTextArea area;
    area.resize(240, 120);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setPlainText(text);

    bool allFit = false;
    const QStringList lines = ShownLines(area, allFit);
    QVERIFY2(allFit, qPrintable(lines.join(u'|')));
    for (const QString &word : wholeWords)
        QVERIFY2(OnOneLine(lines, word), qPrintable(word + QStringLiteral(" is split: ") + lines.join(u'|')));
    if (!wrappedWord.isEmpty())
        QVERIFY2(!OnOneLine(lines, wrappedWord), qPrintable(lines.join(u'|')));
    QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
}

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    const QString longest(Longest, QLatin1Char('x'));
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("ordinary words") << QStringLiteral("#music #newsong #beats\n\nA hook line") << false;
    QTest::addRow("run at the limit") << longest << false;
    QTest::addRow("runs at the limit between spaces") << longest + u' ' + longest + u'\t' + longest << false;
    QTest::addRow("run one past the limit") << longest + u'x' << true;
    QTest::addRow("long run in a later paragraph") << QStringLiteral("hook\n\n") + longest + longest << true;
    QTest::addRow("line break splits the run") << longest + u'\n' + longest << false;
    QTest::addRow("no-break spaces hold the run together") << longest + QChar(QChar::Nbsp) + longest << true;
    QTest::addRow("hyphens let it break") << longest.chopped(1) + u'-' + longest << false;
}

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    DesktopTextArea area;
    area.setPlainText(text);
    QCOMPARE(area.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(area.toPlainText(), PlainTextAreaText(text));
}

void TestDesktopTextArea::editsSwitchTheModeBothWays()
{
    DesktopTextArea area;
    area.resize(300, 120);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setPlainText(QStringLiteral("start "));
    area.moveCursor(QTextCursor::End);
    area.insertPlainText(QString(1500, QLatin1Char('y')));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);

    // Deleting most of the run leaves a word that is still wider than the area.
    QTextCursor cursor = area.textCursor();
    cursor.setPosition(6 + 500);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    bool allFit = false;
    QStringList lines = ShownLines(area, allFit);
    QVERIFY2(allFit, qPrintable(lines.join(u'|')));
    QVERIFY(OnOneLine(lines, QStringLiteral("start")));
    QVERIFY(!OnOneLine(lines, QString(500, QLatin1Char('y'))));

    // Typing the run long again, then a space into its middle.
    area.moveCursor(QTextCursor::End);
    QTest::keyClicks(&area, QString(Longest - 500 + 1, QLatin1Char('y')));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
    cursor.setPosition(6 + 600);
    cursor.insertText(QStringLiteral(" "));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(area.toPlainText().size(), 6 + Longest + 1 + 1);
    lines = ShownLines(area, allFit);
    QVERIFY2(allFit, qPrintable(lines.join(u'|')));
}

void TestDesktopTextArea::laysOutALongRunOnlyBreakingAnywhere_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<std::function<void(DesktopTextArea &, const QString &)>>("put");

    const auto set = [](DesktopTextArea &area, const QString &text) {
        area.setPlainText(text);
    };
    const auto insert = [](DesktopTextArea &area, const QString &text) {
        area.moveCursor(QTextCursor::End);
        area.insertPlainText(text);
    };
    const auto paste = [](DesktopTextArea &area, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        area.selectAll();
        area.paste();
    };
    const QString lines = QStringLiteral("#music\n#beats\n\n#hook");
    QTest::addRow("set over one line") << QStringLiteral("#music") << std::function(set);
    QTest::addRow("set over several lines") << lines << std::function(set);
    QTest::addRow("set over a long run") << lines + QString(2 * Longest, QLatin1Char('w')) << std::function(set);
    QTest::addRow("inserted") << lines << std::function(insert);
    QTest::addRow("pasted over several lines") << lines << std::function(paste);
}

// Each way text comes in: the first layout of a long run already breaks anywhere.
void TestDesktopTextArea::laysOutALongRunOnlyBreakingAnywhere()
{
    QFETCH(QString, before);
    QFETCH(std::function<void(DesktopTextArea &, const QString &)>, put);
    DesktopTextArea area;
    area.resize(300, 120);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setPlainText(before);
    bool allFit = false;
    ShownLines(area, allFit);

    SlowLayoutWatch watch(area);
    const QString run(3 * Longest, QLatin1Char('x'));
    for (const QString &text : {run, "#a\n" + run + "\n#b"}) {
        put(area, text);
        QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
        ShownLines(area, allFit);
        QVERIFY(allFit);
        // Nor is the run laid out again in the slow mode as other text replaces it.
        area.setPlainText(before);
        ShownLines(area, allFit);
        QCOMPARE(watch.slowLayouts, 0);
    }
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
