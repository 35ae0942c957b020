/*
 * Tests the two splitters that append text to a TagList through its de-duplicating add.
 * AppendWordTokens breaks text into words at blanks, line ends, commas, semicolons, slashes and
 * number signs. AppendPhrases breaks only at commas and semicolons and turns each line end into a
 * blank. Both keep entries already in the list and add only values not yet present ignoring letter
 * case.
 */
#include "generator/TextSplitting.h"

#include <QTest>

class TestTextSplitting : public QObject
{
    Q_OBJECT

private slots:
    void appendWordTokens_data();
    void appendWordTokens();
    void appendPhrases_data();
    void appendPhrases();
    void appendsAfterEarlierEntries();
};

void TestTextSplitting::appendWordTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // "Chill" repeats "chill" ignoring case and is dropped, and "#vibes" loses its number sign
    // because # is a separator.
    QTest::addRow("separators and duplicate") << "Late night\r\ndrive, lo-fi;chill/#vibes  Chill"
                                              << QStringList{"Late", "night", "drive", "lo-fi", "chill", "vibes"};
    // Tabs and symbols do not split, so "rock\tpop" and "&" stay whole tokens.
    QTest::addRow("symbols and tab stay in words")
        << "  Rock & Roll!!  rock\tpop  " << QStringList{"Rock", "&", "Roll!!", "rock\tpop"};
    QTest::addRow("run of blanks") << "a     b" << QStringList{"a", "b"};
    QTest::addRow("lone CR and LF") << "a\rb\nc\r\n\r\nd" << QStringList{"a", "b", "c", "d"};
    QTest::addRow("kept characters") << "don't 3.5 snake_case café 😀 R&B"
                                     << QStringList{"don't", "3.5", "snake_case", "café", "😀", "R&B"};
    QTest::addRow("separators only") << " ,;/#\r\n ## ,, " << QStringList{};
    QTest::addRow("empty") << "" << QStringList{};
    // The ends of a word are trimmed like any tag list value.
    QTest::addRow("tab at a word end") << "\tjazz\t,blues" << QStringList{"jazz", "blues"};
}

void TestTextSplitting::appendWordTokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    TagList list;
    AppendWordTokens(text, list);
    QCOMPARE(list.values(), expected);
}

void TestTextSplitting::appendPhrases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // The line feed becomes a blank, joining "Lo-fi beats" and "chill" into one phrase.
    QTest::addRow("semicolon, line ending and duplicate") << "late night drive; Lo-fi beats\nchill, LATE NIGHT DRIVE"
                                                          << QStringList{"late night drive", "Lo-fi beats chill"};
    QTest::addRow("empty line and empty parts")
        << "lofi\n\nchill;;  , study beats" << QStringList{"lofi  chill", "study beats"};
    QTest::addRow("number sign, slash and inner blanks")
        << "#vibes / mood, hip  hop, Hip Hop, hip hop" << QStringList{"#vibes / mood", "hip  hop", "Hip Hop"};
    QTest::addRow("each separator") << "a,b;c" << QStringList{"a", "b", "c"};
    // CR LF counts as one blank and a lone CR as one too, so two CR LF pairs give the two blanks
    // in "e  f".
    QTest::addRow("CR LF is one blank") << "a\r\nb,c\rd,e\r\n\r\nf" << QStringList{"a b", "c d", "e  f"};
    QTest::addRow("separators only") << ",,;;" << QStringList{};
    QTest::addRow("empty") << "" << QStringList{};
}

void TestTextSplitting::appendPhrases()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    TagList list;
    AppendPhrases(text, list);
    QCOMPARE(list.values(), expected);
}

void TestTextSplitting::appendsAfterEarlierEntries()
{
    TagList words;
    AddUnique(words, QStringLiteral("Rock"));
    AppendWordTokens(QStringLiteral("rock & roll"), words);
    QCOMPARE(words.values(), (QStringList{"Rock", "&", "roll"}));

    TagList phrases;
    AddUnique(phrases, QStringLiteral("Late Night"));
    // "late night" matches the earlier "Late Night" ignoring case, so the first spelling stays.
    AppendPhrases(QStringLiteral("drive, late night"), phrases);
    QCOMPARE(phrases.values(), (QStringList{"Late Night", "drive"}));
}

QTEST_APPLESS_MAIN(TestTextSplitting)
#include "tst_textsplitting.moc"
