/*
 * Tests TagList, an ordered list of tag values without repeats, and the helpers around it.
 * AddUnique trims a value's ends, ignores blanks and skips any value equal, ignoring letter case,
 * to one already present, so the first spelling and the first position win. The tests compare it
 * with a brute-force scan over 6000 random values and load it with 300000 entries. JoinValues and
 * CleanToken are checked with table rows.
 */
#include "generator/TagList.h"

#include <QRandomGenerator>
#include <QTest>

class TestTagList : public QObject
{
    Q_OBJECT

private slots:
    void addUniqueKeepsFirstSpellingAndOrder();
    void addUniqueDistinctValues_data();
    void addUniqueDistinctValues();
    void addUniqueMatchesWholeListScan();
    void largeListKeepsEveryDistinctValue();
    void joinValues_data();
    void joinValues();
    void cleanToken_data();
    void cleanToken();
};

void TestTagList::addUniqueKeepsFirstSpellingAndOrder()
{
    TagList list;
    // Leading and trailing blanks are trimmed before the value is stored.
    AddUnique(list, QStringLiteral("  Rock  "));
    QCOMPARE(list.values(), QStringList{"Rock"});
    // Each value is either a case variant of Rock once trimmed or blank once trimmed, so none is
    // added.
    for (const char *same : {"ROCK", "rock ", "   ", "", "\t\n"})
        AddUnique(list, QString::fromUtf8(same));
    QCOMPARE(list.values(), QStringList{"Rock"});
    AddUnique(list, QStringLiteral("Pop"));
    QCOMPARE(list.values(), (QStringList{"Rock", "Pop"}));
    // contains trims and ignores case the same way AddUnique does, and a blank query is not
    // reported as present.
    QVERIFY(list.contains(QStringLiteral(" pOP ")));
    QVERIFY(!list.contains(QStringLiteral("   ")));
}

// Only the ends are trimmed and only letter case is ignored: everything else
// tells two values apart, and inner white space is kept.
void TestTagList::addUniqueDistinctValues_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("inner blanks") << QStringList{"hip hop", "hip  hop"} << QStringList{"hip hop", "hip  hop"};
    QTest::addRow("hyphen") << QStringList{"lo-fi", "lofi"} << QStringList{"lo-fi", "lofi"};
    QTest::addRow("inner tab and line end") << QStringList{" a\tb ", "a\nb\r\n"} << QStringList{"a\tb", "a\nb"};
    QTest::addRow("digits and punctuation")
        << QStringList{"3am", "3 am", "3am!", "3AM"} << QStringList{"3am", "3 am", "3am!"};
    // Upper-casing first makes these equal, as the comparison on upper-case text does.
    QTest::addRow("sharp s") << QStringList{"straße", "STRASSE"} << QStringList{"straße"};
    // ı and i both upper-case to I, so i repeats ı and is dropped.
    QTest::addRow("dotless i") << QStringList{"ı", "i"} << QStringList{"ı"};
    // Accented and plain letters stay distinct: café and CAFÉ are one value, and cafe is another.
    QTest::addRow("accents differ") << QStringList{"café", "CAFÉ", "cafe"} << QStringList{"café", "cafe"};
}

void TestTagList::addUniqueDistinctValues()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    TagList list;
    for (const QString &value : added)
        AddUnique(list, value);
    QCOMPARE(list.values(), expected);
}

// The index must give the same list as comparing the upper-case forms of the
// value and of every entry, ignoring letter case.
void TestTagList::addUniqueMatchesWholeListScan()
{
    // Letters whose upper case is longer (ß, ﬃ, ΐ, ŉ), letters equal to
    // others only after upper-casing (ı, ſ, the Kelvin sign, ς), letters outside
    // the basic plane with a case (𐐀 𐐨), emoji, a lone surrogate and blanks.
    const QStringList pieces{"a",
                             "A",
                             "b",
                             "ß",
                             "SS",
                             "ss",
                             "s",
                             "ſ",
                             "ı",
                             "I",
                             "i",
                             "İ",
                             "\u212A",
                             "k",
                             "é",
                             "É",
                             "ǅ",
                             "ǆ",
                             "Ǆ",
                             "Σ",
                             "ς",
                             "σ",
                             "ﬃ",
                             "FFI",
                             "ΐ",
                             "ŉ",
                             "ʼN",
                             "😀",
                             "𐐀",
                             "𐐨",
                             QString(QChar(0xD800)),
                             " ",
                             "-"};
    // The fixed seed makes each run build the same 6000 values of one to three pieces.
    QRandomGenerator random(4711);
    QStringList values;
    for (int i = 0; i < 6000; ++i) {
        QString value;
        const int length = int(random.bounded(1, 4));
        for (int j = 0; j < length; ++j)
            value += pieces.at(int(random.bounded(pieces.size())));
        values << value;
    }

    QStringList expected;
    QStringList expectedUpper; // the entries' upper case, made once
    for (const QString &value : values) {
        const QString trimmed = value.trimmed();
        // Values that are blank after trimming are not added.
        if (trimmed.isEmpty())
            continue;
        const QString upper = trimmed.toUpper();
        bool present = false;
        for (const QString &entryUpper : expectedUpper) {
            // Equality here is a case-insensitive compare of the two upper-case forms, the rule
            // AddUnique must reproduce through its index.
            if (QString::compare(entryUpper, upper, Qt::CaseInsensitive) == 0) {
                present = true;
                break;
            }
        }
        if (!present) {
            expected << trimmed;
            expectedUpper << upper;
        }
    }

    TagList list;
    for (const QString &value : values)
        AddUnique(list, value);
    QCOMPARE(list.values(), expected);
}

// Enough values that some share a hash and the table grows many times.
void TestTagList::largeListKeepsEveryDistinctValue()
{
    // The base-36 strings for 0 to 299999 are all distinct and hold only digits and lower-case
    // letters.
    const int count = 300000;
    TagList list;
    for (int i = 0; i < count; ++i)
        AddUnique(list, QString::number(i, 36));
    QCOMPARE(list.count(), count);
    for (int i = 0; i < count; ++i) {
        // Adding each value again in upper case must find the existing entry, so nothing is added.
        // Every 997th entry is spot-checked to keep its first, lower-case spelling.
        AddUnique(list, QString::number(i, 36).toUpper());
        if (i % 997 == 0)
            QCOMPARE(list.at(i), QString::number(i, 36));
    }
    QCOMPARE(list.count(), count);
    // zzz in base 36 is 36^3 − 1 = 46655, which is below the count, so it was added, and the
    // upper-case query still finds it.
    QVERIFY(list.contains(QStringLiteral("ZZZ")));
    // The loop stopped one short of count, so count itself in base 36 was never added.
    QVERIFY(!list.contains(QString::number(count, 36)));
}

void TestTagList::joinValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::addRow("hashtags") << QStringList{"#Rock", "#Pop"} << " "
                              << "#Rock #Pop";
    // Entries that are blank after trimming are skipped, and no separator is written for them.
    QTest::addRow("blank entry skipped") << QStringList{"a", "   ", "b"} << ", "
                                         << "a, b";
    QTest::addRow("blank entries at the ends") << QStringList{"", "a", "\t", "b", " "} << ", "
                                               << "a, b";
    QTest::addRow("single entry") << QStringList{"only"} << ", "
                                  << "only";
    QTest::addRow("empty list") << QStringList{} << ", "
                                << "";
    QTest::addRow("blank entries only") << QStringList{"", "  ", "\n"} << " "
                                        << "";
    // Kept entries are joined exactly as given, including their blanks.
    QTest::addRow("entries not trimmed") << QStringList{" x ", "y"} << ", "
                                         << " x , y";
    QTest::addRow("line ending separator") << QStringList{"one", "two"} << "\r\n"
                                           << "one\r\ntwo";
}

void TestTagList::joinValues()
{
    QFETCH(QStringList, values);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(JoinValues(values, separator), expected);
}

void TestTagList::cleanToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // CleanToken keeps only ASCII letters and digits. Everything else, accented letters included,
    // is removed without splitting.
    QTest::addRow("hyphen") << "Lo-Fi"
                            << "LoFi";
    QTest::addRow("accented letter") << "café"
                                     << "caf";
    QTest::addRow("ampersand") << "R&B"
                               << "RB";
    QTest::addRow("digits") << "2024!"
                            << "2024";
    QTest::addRow("underscore") << "Hip_Hop"
                                << "HipHop";
    QTest::addRow("diaeresis") << "naïve"
                               << "nave";
    QTest::addRow("number sign") << "#"
                                 << "";
    QTest::addRow("empty") << ""
                           << "";
    // Each range bound sits next to the ASCII character just before or just after it, and all of
    // those neighbours must be dropped.
    QTest::addRow("range ends") << "/09:@AZ[`az{"
                                << "09AZaz";
    QTest::addRow("emoji and blanks") << "a 😀\tb"
                                      << "ab";
}

void TestTagList::cleanToken()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CleanToken(text), expected);
}

QTEST_APPLESS_MAIN(TestTagList)
#include "tst_taglist.moc"
