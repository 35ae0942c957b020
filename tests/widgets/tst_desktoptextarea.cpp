/*
 * Tests how DesktopTextArea chooses its wrap mode. It wraps at word boundaries unless some
 * paragraph holds a run longer than LongestRunWrappedAtWords in which Qt's layout finds no break,
 * and then it wraps anywhere. The helpers lay out the shown lines, measure the longest unbreakable
 * stretch with a standalone QTextLayout, and count layouts of long runs in a slow mode. The tests
 * cover each way text arrives (set, insert, paste, typing, input method), the per-paragraph state
 * kept in userState, switching back when runs shrink, the text read back matching
 * PlainTextAreaText, and example text that gives way to the user's first edit.
 */
#include "desktop/text/PlainTextArea.h"
#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/TextAreaLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

// The data rows show a run of exactly this length still wraps at words, while one more character
// switches the area to wrapping anywhere.
constexpr int Longest = DesktopTextArea::LongestRunWrappedAtWords;

// The text of every line the area shows, laid out now; `allFit` tells whether each
// line is within the area's width, so that nothing is cut off at its edge.
QStringList ShownLines(DesktopTextArea &area, bool &allFit)
{
    // The cast is needed because ensureBlockLayout belongs to QPlainTextDocumentLayout; it lays
    // each block out now instead of at the next paint.
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(area.document()->documentLayout());
    QStringList lines;
    allFit = true;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
            // A line whose natural width exceeds its width is cut off at the area's edge, which
            // turns allFit false.
            allFit = allFit && line.naturalTextWidth() <= line.width();
        }
    }
    return lines;
}

// The longest stretch of `text` inside which Qt's layout finds no place to end a line:
// laid out never breaking inside a word, at a width nothing fits in, each line holds
// one such stretch and the white space after it.
qsizetype LayoutLongestRun(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qsizetype longest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // At a width of 0.1 no glyph fits, so each line takes the shortest stretch the word-wrap
        // rules allow; for "ab cd" the lines are "ab " and "cd".
        line.setLineWidth(0.1);
        QStringView stretch = QStringView(text).mid(line.textStart(), line.textLength());
        // Trailing white space is chopped so that only the run itself is measured: "ab " counts as
        // 2.
        while (!stretch.isEmpty() && stretch.back().isSpace())
            stretch.chop(1);
        longest = qMax(longest, stretch.size());
    }
    layout.endLayout();
    return longest;
}

// `unit` repeated to at least `size` UTF-16 units.
QString RepeatedTo(const QString &unit, qsizetype size)
{
    QString text;
    // Only whole units are appended, so the result can overshoot; for example, ". " repeated to
    // size 5 grows 0, 2, 4, 6 and returns 6 units.
    while (text.size() < size)
        text += unit;
    return text;
}

bool OnOneLine(const QStringList &lines, const QString &word)
{
    // A word counts as kept whole when some single shown line contains all of it.
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(word); });
}

// Counts each time the area lays out a block holding a long run in a mode other than
// breaking anywhere, which takes time quadratic in the run's length.
class SlowLayoutWatch
{
public:
    // The document layout follows every layout after an edit, and every other one that
    // changes the number of lines or the width, with one of these signals. A paragraph's
    // lines may still be those of its text before an edit until Qt lays it out again:
    // only lines that hold its whole present text count.
    explicit SlowLayoutWatch(DesktopTextArea &area)
    {
        QAbstractTextDocumentLayout *layout = area.document()->documentLayout();
        // Every block is rescanned each time one of the layout's signals fires, so one edit may be
        // counted by several signals.
        const auto check = [this, &area] {
            for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
                const QTextLayout *blockLayout = block.layout();
                // Blocks not yet laid out, and blocks already breaking anywhere, are skipped: only
                // word-level wrapping of a long run is counted.
                if (blockLayout->lineCount() == 0 || blockLayout->textOption().wrapMode() == QTextOption::WrapAnywhere)
                    continue;
                const QTextLine lastLine = blockLayout->lineAt(blockLayout->lineCount() - 1);
                // block.length() includes the paragraph separator, hence the -1. The last line
                // must end exactly where the present text ends, so stale lines left from before an
                // edit are not counted.
                if (lastLine.textStart() + lastLine.textLength() == block.length() - 1
                    && LayoutLongestRun(block.text(), area.font()) > Longest)
                    ++slowLayouts;
            }
        };
        // The area is the context object, so these connections end when the area is destroyed.
        QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, &area, check);
        QObject::connect(layout, &QAbstractTextDocumentLayout::updateBlock, &area, check);
        QObject::connect(layout, &QAbstractTextDocumentLayout::update, &area, check);
    }

    // Zero after a test means no long run was ever laid out in a mode other than breaking
    // anywhere.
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
    void decidesAsTheLayoutBreaks_data();
    void decidesAsTheLayoutBreaks();
    void checksOnlyTheParagraphsAnEditTouches();
    void editsSwitchTheModeBothWays();
    void laysOutALongRunOnlyBreakingAnywhere_data();
    void laysOutALongRunOnlyBreakingAnywhere();
    void givesTextBackAsPlainTextAreaTextSays_data();
    void givesTextBackAsPlainTextAreaTextSays();
    void exampleTextGivesWayToTheUsersFirstEdit_data();
    void exampleTextGivesWayToTheUsersFirstEdit();
};

void TestDesktopTextArea::showsEveryLineWithinTheArea_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wholeWords");
    QTest::addColumn<QString>("wrappedWord");

    // The query has no spaces and is wider than the area, so it must be broken inside itself while
    // the words around it stay whole.
    const QString query = QStringLiteral("watch?v=dQw4w9WgXcQ&list=PLx0sYbCqOb8TBPRdmBHs5Iftvv9TPboYG&index=12");
    QTest::addRow("words") << QStringLiteral("#music #newsong #beats #summer #nights #dance #party #love #vibes #hook")
                           << QStringList{"#music", "#newsong", "#summer", "#nights", "#vibes", "#hook"} << QString();
    QTest::addRow("words in several scripts")
        << QStringLiteral("한국어 노래를 मधुर गीत أغنية جديدة 夏の歌 🎵🎶 #music")
        << QStringList{"한국어", "노래를", "मधुर", "गीत", "أغنية", "جديدة", "🎵🎶", "#music"} << QString();
    QTest::addRow("URL wider than the area") << "Watch the full cut: https://www.example.com/" + query + " now"
                                             << QStringList{"Watch", "the", "full", "cut:", "now"} << query;
    // The hashtag is wider than the area, so some line break must fall inside its repeated part.
    QTest::addRow("long hashtag") << "#Summernights" + QStringLiteral("Summernights").repeated(11) + " #music #beats"
                                  << QStringList{"#music", "#beats"} << QStringLiteral("Summernights").repeated(12);
    // Both runs are exactly at the limit, so the area keeps wrapping at words, yet the y run still
    // cannot fit on one line and is split.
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
    // At 240 px the long rows are wider than the area, which forces breaks inside them.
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
    // Joining the lines and dropping every space on both sides shows that no text was lost or
    // repeated; spaces are dropped because a break may fall on one.
    QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
}

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    const QString longest(Longest, QLatin1Char('x'));
    // Empty text has no run, so it stays in word mode.
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("ordinary words") << QStringLiteral("#music #newsong #beats\n\nA hook line") << false;
    QTest::addRow("run at the limit") << longest << false;
    QTest::addRow("runs at the limit between spaces") << longest + u' ' + longest + u'\t' + longest << false;
    QTest::addRow("run one past the limit") << longest + u'x' << true;
    QTest::addRow("long run in a later paragraph") << QStringLiteral("hook\n\n") + longest + longest << true;
    // The newline makes two paragraphs, each exactly at the limit, so neither paragraph passes it.
    QTest::addRow("line break splits the run") << longest + u'\n' + longest << false;
    // A no-break space joins the two runs into one run of 2 * Longest + 1.
    QTest::addRow("no-break spaces hold the run together") << longest + QChar(QChar::Nbsp) + longest << true;
    // Here Longest - 1, the hyphen and Longest make one run of 2 * Longest, although the second
    // part alone is only at the limit.
    QTest::addRow("hyphens are not counted as breaks") << longest.chopped(1) + u'-' + longest << true;
}

void TestDesktopTextArea::wrapsAnywhereOnlyWhileARunCannotBreak()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    DesktopTextArea area;
    area.setPlainText(text);
    QCOMPARE(area.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The read-back text also matches PlainTextAreaText, so choosing the mode leaves the content
    // as the shared conversion gives it.
    QCOMPARE(area.toPlainText(), PlainTextAreaText(text));
}

void TestDesktopTextArea::decidesAsTheLayoutBreaks_data()
{
    QTest::addColumn<QString>("text");
    // False where the area breaks anywhere although the layout could break the text in
    // words: it counts only the breaks the layout always takes.
    QTest::addColumn<bool>("exact");

    // Each row's text reaches at least three times the limit, so any unbreakable part of it is
    // long.
    const qsizetype size = 3 * Longest;
    QTest::addRow("Latin run") << QString(size, QLatin1Char('x')) << true;
    QTest::addRow("Latin prose") << RepeatedTo(QStringLiteral("Summer nights, new song. "), size) << true;
    QTest::addRow("numbers between blanks") << RepeatedTo(QStringLiteral("12 34 "), size) << true;
    QTest::addRow("full stops between blanks") << RepeatedTo(QStringLiteral(". "), size) << true;
    QTest::addRow("no-break spaces") << RepeatedTo(QStringLiteral("ab") + QChar(QChar::Nbsp), size) << true;
    QTest::addRow("Hangul without blanks") << RepeatedTo(QStringLiteral("한국어노래"), size) << true;
    QTest::addRow("Hangul words") << RepeatedTo(QStringLiteral("여름 밤의 새 노래 "), size) << true;
    QTest::addRow("Chinese") << RepeatedTo(QStringLiteral("夏夜的新歌。"), size) << true;
    QTest::addRow("Japanese") << RepeatedTo(QStringLiteral("夏の夜に新しい歌を聴きます。"), size) << true;
    QTest::addRow("Thai words") << RepeatedTo(QStringLiteral("เพลงใหม่ คืนฤดูร้อน "), size) << true;
    // Expected inexact: the layout can break this text between words that have no blanks, but the
    // area does not count those breaks and so wraps anywhere.
    QTest::addRow("Thai without blanks") << RepeatedTo(QStringLiteral("เพลงใหม่คืนฤดูร้อน"), size) << false;
    QTest::addRow("Devanagari words") << RepeatedTo(QStringLiteral("गर्मी की रातें नया गीत "), size) << true;
    QTest::addRow("Arabic words") << RepeatedTo(QStringLiteral("ليالي الصيف أغنية جديدة "), size) << true;
    QTest::addRow("emoji between blanks") << RepeatedTo(QStringLiteral("🎵🎶 "), size) << true;
    // Inexact for the same reason: the layout finds breaks between emoji that the area does not
    // count.
    QTest::addRow("emoji without blanks") << RepeatedTo(QStringLiteral("🎵🎶"), size) << false;
}

// The area breaks lines anywhere only where Qt's layout, wrapping at word boundaries,
// would meet a stretch longer than the limit; and always there.
void TestDesktopTextArea::decidesAsTheLayoutBreaks()
{
    QFETCH(QString, text);
    QFETCH(bool, exact);
    DesktopTextArea area;
    area.setPlainText(text);
    // The reference is the standalone layout's own longest stretch, measured in the area's font.
    const bool layoutMeetsLongRun = LayoutLongestRun(text, area.font()) > Longest;
    const bool anywhere = area.wordWrapMode() == QTextOption::WrapAnywhere;
    // When the layout meets a long run, or the row is exact, the area must agree with the layout;
    // otherwise the row is inexact and the area must wrap anywhere.
    if (layoutMeetsLongRun || exact)
        QCOMPARE(anywhere, layoutMeetsLongRun);
    else
        QVERIFY(anywhere);

    // The same for the text typed in a paragraph after another one.
    area.setPlainText(QStringLiteral("#hook\n"));
    area.moveCursor(QTextCursor::End);
    // Inserting after a first paragraph checks the same text arriving through an edit, in
    // paragraph 1 rather than paragraph 0.
    area.insertPlainText(text);
    QCOMPARE(area.wordWrapMode() == QTextOption::WrapAnywhere, anywhere);
}

// Each paragraph's userState() holds its check, so an edit checks only the paragraphs
// it touches: a state set by hand elsewhere stays as it is.
void TestDesktopTextArea::checksOnlyTheParagraphsAnEditTouches()
{
    DesktopTextArea area;
    QStringList paragraphs(8, QStringLiteral("#music #beats"));
    // Only paragraph 1 holds a run, twice the limit; the other seven are short words.
    paragraphs[1] = QString(2 * Longest, QLatin1Char('x'));
    area.setPlainText(paragraphs.join(u'\n'));
    QTextDocument *doc = area.document();
    const auto states = [doc] {
        QList<int> states;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            states << block.userState();
        return states;
    };
    const int Short = TextAreaLayout::ShortRuns;
    const int Long = TextAreaLayout::LongRun;
    QCOMPARE(states(), QList<int>({Short, Long, Short, Short, Short, Short, Short, Short}));

    // 42 is neither ShortRuns nor LongRun, so any recheck of a block holding it would overwrite
    // it.
    const int untouched = 42;
    doc->findBlockByNumber(5).setUserState(untouched);
    doc->findBlockByNumber(6).setUserState(untouched);

    // Typing in paragraph 3.
    QTextCursor cursor(doc->findBlockByNumber(3));
    area.setTextCursor(cursor);
    // Set by hand just before typing, paragraph 3's state must return to Short, which shows the
    // typed-in paragraph is checked again.
    doc->findBlockByNumber(3).setUserState(untouched);
    QTest::keyClicks(&area, QStringLiteral("#a"));
    QCOMPARE(states(), QList<int>({Short, Long, Short, Short, Short, untouched, untouched, Short}));

    // Pasting two paragraphs, one with a long run, over paragraph 7.
    doc->findBlockByNumber(3).setUserState(untouched);
    cursor.setPosition(doc->findBlockByNumber(7).position());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText("#b\n" + QString(2 * Longest, QLatin1Char('y')));
    area.paste();
    // The paste replaces paragraph 7 with "#b" and adds paragraph 8 holding the y run. That makes
    // nine states, and the single long run makes the whole area wrap anywhere.
    QCOMPARE(states(), QList<int>({Short, Long, Short, untouched, Short, untouched, untouched, Short, Long}));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);

    // Deleting both long runs, one after the other, then undoing the last.
    for (const int number : {8, 1}) {
        cursor.setPosition(doc->findBlockByNumber(number).position());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        QCOMPARE(doc->findBlockByNumber(number).userState(), Short);
    }
    QCOMPARE(states(), QList<int>({Short, Short, Short, untouched, Short, untouched, untouched, Short, Short}));
    // With no long run left in any paragraph, the mode returns to wrapping at word boundaries.
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Undo restores only the last deletion, paragraph 1's run, and its Long state brings the
    // anywhere mode back.
    area.undo();
    QCOMPARE(states(), QList<int>({Short, Long, Short, untouched, Short, untouched, untouched, Short, Short}));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
}

void TestDesktopTextArea::editsSwitchTheModeBothWays()
{
    DesktopTextArea area;
    area.resize(300, 120);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setPlainText(QStringLiteral("start "));
    area.moveCursor(QTextCursor::End);
    // 1500 y's form one run long enough that the area must wrap anywhere.
    area.insertPlainText(QString(1500, QLatin1Char('y')));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);

    // Deleting most of the run leaves a word that is still wider than the area.
    QTextCursor cursor = area.textCursor();
    // Position 6 is just after "start ", so 500 y's remain: a run within the limit but wider than
    // the 300 px area.
    cursor.setPosition(6 + 500);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    bool allFit = false;
    QStringList lines = ShownLines(area, allFit);
    QVERIFY2(allFit, qPrintable(lines.join(u'|')));
    QVERIFY(OnOneLine(lines, QStringLiteral("start")));
    // Under word-boundary-or-anywhere wrapping the 500-y word cannot fit one line and is split.
    QVERIFY(!OnOneLine(lines, QString(500, QLatin1Char('y'))));

    // Typing the run long again, then a space into its middle.
    area.moveCursor(QTextCursor::End);
    // Typing Longest - 500 + 1 more y's makes the run Longest + 1, one past the limit.
    QTest::keyClicks(&area, QString(Longest - 500 + 1, QLatin1Char('y')));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
    // The space lands after the 600th y, splitting the run into 600 and Longest - 599 characters,
    // each within the limit.
    cursor.setPosition(6 + 600);
    cursor.insertText(QStringLiteral(" "));
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The text is "start " (6), Longest + 1 y's, and the one inserted space.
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
    const auto setAsPlainTextEdit = [](DesktopTextArea &area, const QString &text) {
        // The cast calls QPlainTextEdit's setPlainText directly, bypassing any DesktopTextArea
        // member of the same name.
        static_cast<QPlainTextEdit &>(area).setPlainText(text);
    };
    const auto setProperty = [](DesktopTextArea &area, const QString &text) {
        // This path sets the text through the meta-object's plainText property.
        area.setProperty("plainText", text);
    };
    const auto insert = [](DesktopTextArea &area, const QString &text) {
        area.moveCursor(QTextCursor::End);
        area.insertPlainText(text);
    };
    const auto paste = [](DesktopTextArea &area, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the whole text.
        area.selectAll();
        area.paste();
    };
    const QString lines = QStringLiteral("#music\n#beats\n\n#hook");
    QTest::addRow("set over one line") << QStringLiteral("#music") << std::function(set);
    QTest::addRow("set over several lines") << lines << std::function(set);
    QTest::addRow("set over a long run") << lines + QString(2 * Longest, QLatin1Char('w')) << std::function(set);
    QTest::addRow("set through a QPlainTextEdit") << lines << std::function(setAsPlainTextEdit);
    QTest::addRow("set through the property") << lines << std::function(setProperty);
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
    // Laying out the starting text before the watch exists keeps those layouts out of its count.
    ShownLines(area, allFit);

    SlowLayoutWatch watch(area);
    const QString run(3 * Longest, QLatin1Char('x'));
    // Each way of putting text is tried with the run alone and with the run as the middle of three
    // paragraphs.
    for (const QString &text : {run, "#a\n" + run + "\n#b"}) {
        put(area, text);
        QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
        ShownLines(area, allFit);
        QVERIFY(allFit);
        // Nor is the run laid out again in the slow mode as other text replaces it.
        area.setPlainText(before);
        ShownLines(area, allFit);
        // The count must stay zero after both putting the run in and replacing it.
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
    // Setting the converted text again must give the same text back, so the conversion is stable
    // through the area.
    area.setPlainText(PlainTextAreaText(text));
    QCOMPARE(area.toPlainText(), PlainTextAreaText(text));
}

void TestDesktopTextArea::exampleTextGivesWayToTheUsersFirstEdit_data()
{
    using Edit = std::function<void(DesktopTextArea &)>;
    QTest::addColumn<QString>("before"); // set in code
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("replaced");

    const QString example = QStringLiteral("Enter keywords");
    // `at` moves the area's cursor to a position, then runs the given edit.
    const auto at = [](int position, Edit then) {
        return Edit([position, then](DesktopTextArea &area) {
            QTextCursor cursor = area.textCursor();
            cursor.setPosition(position);
            area.setTextCursor(cursor);
            then(area);
        });
    };
    // The commit string replaces `length` characters starting `from` places from the cursor; for
    // example, from = -2 and length = 2 at position 6 replace the two characters before it.
    const auto commit = [](const QString &text, int from = 0, int length = 0) {
        return Edit([=](DesktopTextArea &area) {
            QInputMethodEvent event;
            event.setCommitString(text, from, length);
            QApplication::sendEvent(&area, &event);
        });
    };
    const auto keys = [](const QString &text) {
        return Edit([text](DesktopTextArea &area) { QTest::keyClicks(&area, text); });
    };
    const Edit selectFirstWordThenType = [](DesktopTextArea &area) {
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        area.setTextCursor(cursor);
        QTest::keyClick(&area, Qt::Key_E);
    };
    const Edit typeThenUndo = [](DesktopTextArea &area) {
        QTest::keyClick(&area, Qt::Key_A);
        QTest::keySequence(&area, QKeySequence::Undo);
    };
    const Edit insertInCode = [](DesktopTextArea &area) {
        area.insertPlainText(QStringLiteral("x"));
    };
    const Edit pasteInCode = [](DesktopTextArea &area) {
        QGuiApplication::clipboard()->setText(QStringLiteral("x"));
        area.paste();
    };

    // Qt reports an input method's commit as changing the whole paragraph.
    QTest::addRow("input method commit in the middle") << example << at(6, commit("ke")) << "ke" << true;
    QTest::addRow("input method replacing letters") << example << at(6, commit("XY", -2, 2)) << "XY" << true;
    // The uppercased example is still recognised, so letter case is ignored when matching it.
    QTest::addRow("letter case ignored") << example.toUpper() << at(5, keys("x")) << "x" << true;
    QTest::addRow("typing over a selection") << example << selectFirstWordThenType << "e" << true;
    // After typing and then Undo, the text stays "a", because the replacement leaves no undo step.
    QTest::addRow("typing, then Undo: the example does not come back") << example << at(0, typeThenUndo) << "a" << true;
    // The trailing space makes the text differ from the example, so it counts as the user's own
    // text and the typed x is simply inserted.
    QTest::addRow("a blank after the example: the user's own text")
        << example + " " << at(0, keys("x")) << "x" + example + " " << false;
    // Edits made in code never replace the example; the x is inserted at position 6.
    QTest::addRow("inserted in code") << example << at(6, insertInCode) << "Enter xkeywords" << false;
    QTest::addRow("pasted in code") << example << at(0, pasteInCode) << "x" + example << false;
}

// Edits that reach the area beyond the main window's own table: an input method's
// commit Qt reports as wider than it is, the undo history, and changes made in code.
void TestDesktopTextArea::exampleTextGivesWayToTheUsersFirstEdit()
{
    QFETCH(QString, before);
    QFETCH(std::function<void(DesktopTextArea &)>, edit);
    QFETCH(QString, after);
    QFETCH(bool, replaced);
    DesktopTextArea area;
    int replacements = 0;
    // The callback must receive this area, and it counts each replacement.
    area.SetExampleText(QStringLiteral("Enter keywords"), [&](DesktopTextArea *sender) {
        QCOMPARE(sender, &area);
        ++replacements;
    });
    // The text is set in code after the example is registered, so setting it is not itself an edit
    // that replaces it.
    area.setPlainText(before);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));

    edit(area);

    QCOMPARE(area.toPlainText(), after);
    QCOMPARE(replacements, replaced ? 1 : 0);
    if (replaced) {
        // Once replaced, no undo step remains, so the example cannot come back, and the cursor
        // sits at the end of the new text.
        QVERIFY(!area.document()->isUndoAvailable());
        QCOMPARE(area.textCursor().position(), after.size());
    }
}

QTEST_MAIN(TestDesktopTextArea)
#include "tst_desktoptextarea.moc"
