#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/LineEndings.h"

#include <QtTest>

class TestTagsFile : public QObject
{
    Q_OBJECT

private slots:
    void textHasElevenLinesWithHeadingsAndTrimmedResults();
    void textKeepsMultiLineResults();
    void suggestedFileName_data();
    void suggestedFileName();
    void suggestedFileNameFitsWholeCharacters_data();
    void suggestedFileNameFitsWholeCharacters();
};

namespace {

// A name of at most this many UTF-8 bytes leaves room for a save's temporary file,
// which adds ".XXXXXX", within the 255 bytes a file name may take.
constexpr int kMaxNameBytes = 255 - 7;

} // namespace

void TestTagsFile::textHasElevenLinesWithHeadingsAndTrimmedResults()
{
    const QString text = TagsFile::Text("Night Drive", "  #Lofi #Chill \n", "\tlofi, chill beats  ");
    const QStringList expected = {
        "Night Drive",       "", "TikTok - Choose less than 20 of them", "====================================", "",
        "#Lofi #Chill",      "", "YouTube - Choose 1 to 3 of them",      "===============================",      "",
        "lofi, chill beats",
    };
    QCOMPARE(text, expected.join(EndOfLine()));
    QVERIFY(!text.endsWith(EndOfLine()));
}

void TestTagsFile::textKeepsMultiLineResults()
{
    // An AI result is a hook, an empty line and the tags: it stays whole.
    const QString eol = EndOfLine();
    const QString tikTok = "A hook." + eol + eol + "#One #Two";
    const QString text = TagsFile::Text("", tikTok, "");
    QVERIFY(text.startsWith(eol + eol + "TikTok"));
    QVERIFY(text.contains(eol + eol + tikTok + eol + eol + "YouTube"));
    QVERIFY(text.endsWith("===" + eol + eol));
}

void TestTagsFile::suggestedFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");

    QTest::addRow("plain") << "Night Drive"
                           << "Night Drive.txt";
    QTest::addRow("forbidden characters dropped") << "AC/DC: \"Live\" <1979>?*|\\"
                                                  << "ACDC Live 1979.txt";
    QTest::addRow("tab as a blank, other control characters dropped") << QString("Tab\there\x01") << "Tab here.txt";
    QTest::addRow("surrounding blanks and trailing dots") << "  Intro...  "
                                                          << "Intro.txt";
    QTest::addRow("accents and emoji kept") << QString::fromUtf8("Café 🎵") << QString::fromUtf8("Café 🎵.txt");
    QTest::addRow("extension not doubled") << "notes.TXT"
                                           << "notes.TXT";
    QTest::addRow("blank title") << "   "
                                 << "Quillora Tags.txt";
    QTest::addRow("only forbidden characters") << "?*|/:<>"
                                               << "Quillora Tags.txt";
    QTest::addRow("only dots") << "..."
                               << "Quillora Tags.txt";
    QTest::addRow("leading dots would hide the file") << " ...Ready For It?"
                                                      << "Ready For It.txt";
    // 244 bytes of name, the extension and a temporary file's ".XXXXXX" fill 255 bytes.
    QTest::addRow("long Latin title") << QString(300, 'a') << QString(244, 'a') + ".txt";
    QTest::addRow("long Japanese title, cut between characters")
        << QString::fromUtf8("夜の歌").repeated(30) << QString::fromUtf8("夜の歌").repeated(27) + ".txt";
    QTest::addRow("an emoji with its skin tone is kept or dropped whole")
        << QString(240, 'a') + QString::fromUtf8("👍🏽 x") << QString(240, 'a') + ".txt";
    QTest::addRow("cut leaves a trailing dot") << QString(243, 'a') + ". b" << QString(243, 'a') + ".txt";
    QTest::addRow("a typed .txt survives the cut") << QString(242, 'a') + ".txt" << QString(242, 'a') + ".txt";
    QTest::addRow("a typed .TXT survives the cut") << QString(250, 'a') + ".TXT" << QString(244, 'a') + ".TXT";
    QTest::addRow("line and paragraph separators part words")
        << QString::fromUtf8("Line\u2028two\u2029three") << "Line two three.txt";
    QTest::addRow("direction controls vanish")
        << QString::fromUtf8("\u202Eevil\u202C \u2066txt\u2069\u200E\u200F\u061C") << "evil txt.txt";
    QTest::addRow("C1 controls and NUL vanish")
        << QString::fromUtf8("Nul") + QChar(0) + QString::fromUtf8("\u0085C1\u009F") << "NulC1.txt";
    QTest::addRow("lone surrogates vanish") << QString(QChar(0xD83D)) + "Song" + QChar(0xDE00) << "Song.txt";
    QTest::addRow("only invisible characters")
        << QString::fromUtf8("\u200B\u200D\uFE0F\u2060\uFEFF\u3164") << "Quillora Tags.txt";
    QTest::addRow("joiners inside emoji and words are kept")
        << QString::fromUtf8("👨‍👩‍👧 می‌خواهم")
        << QString::fromUtf8("👨‍👩‍👧 می‌خواهم.txt");
    // Whether anything shows is judged on the name left once stripped and cut.
    QTest::addRow("a zero-width space before a dot") << QString::fromUtf8("\u200B.") << "Quillora Tags.txt";
    QTest::addRow("a Hangul filler between dots") << QString::fromUtf8(".\u3164.") << "Quillora Tags.txt";
    QTest::addRow("a zero-width space before a typed .txt") << QString::fromUtf8("\u200B.txt") << "Quillora Tags.txt";
    QTest::addRow("zero-width spaces fill the cut") << QString(300, QChar(0x200B)) + "Title"
                                                    << "Quillora Tags.txt";
    QTest::addRow("Thai SARA AM stays with its letter when cut")
        << QString(241, 'a') + QString::fromUtf8("\u0E31\u0E33") << QString(240, 'a') + ".txt";
    QTest::addRow("a megabyte of dots and blanks") << QString(". ").repeated(512 * 1024) << "Quillora Tags.txt";

    // A dot reph belongs to the letters after it: the cut comes before the whole cluster.
    QTest::addRow("Malayalam dot reph stays with its letters when cut")
        << QString::fromUtf8("കൎമ്മം ").repeated(20)
        << QString::fromUtf8("കൎമ്മം ").repeated(12) + QString::fromUtf8("ക.txt");
    // A prepended character belongs to the letter after it. The name has room for the
    // prepended character but not for the letter, so a cut between the two would keep it.
    for (const char32_t code : {U'\u0600', U'\u0605', U'\u06DD', U'\u070F', U'\U000110BD'}) {
        const QString prepended = QString::fromUcs4(&code, 1);
        const QString before(kMaxNameBytes - 4 - int(prepended.toUtf8().size()), 'a');
        for (const auto &[script, letter] : {std::pair("Devanagari", "क"), std::pair("Thai", "ก")}) {
            QTest::addRow("U+%04X stays with a %s letter when cut", uint(code), script)
                << before + prepended + QString::fromUtf8(letter) + QString(10, 'z') << before + ".txt";
        }
    }
    // A zero-width non-joiner and the halfwidth sound marks extend the letter before them.
    for (const char16_t extending : {u'\u200C', u'\uFF9E', u'\uFF9F'}) {
        const QString letter = QString::fromUtf8("ก") + QChar(extending);
        QTest::addRow("U+%04X stays with its Thai letter when cut", uint(extending))
            << QString(241, 'a') + letter + QString(10, 'z') << QString(241, 'a') + ".txt";
    }
    // Unassigned code points that are reserved as default ignorable.
    for (const char32_t ignorable : {U'\u2065', U'\uFFF0', U'\uFFF8', U'\U000E0000', U'\U000E0FFF'}) {
        QTest::addRow("only U+%04X, which shows nothing", uint(ignorable))
            << QString::fromUcs4(&ignorable, 1) << "Quillora Tags.txt";
    }
    QTest::addRow("an Arabic end of ayah shows") << QString::fromUtf8("\u06DD") << QString::fromUtf8("\u06DD.txt");
}

void TestTagsFile::suggestedFileNameFitsWholeCharacters_data()
{
    // Each title is a first word and a character repeated. The name must be the start of
    // the title with a whole number of those characters, as many as fit.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("oneCharacter"); // false: the cut may fall inside `repeated`

    const QList<std::pair<const char *, QString>> firsts = {
        {"Latin", QString()},
        {"Thai", QString::fromUtf8("ก")},
        // Leaves room for half of a flag or of an emoji with its skin tone.
        {"two Thai letters", QString::fromUtf8("กก")},
        {"Devanagari", QString::fromUtf8("क")},
        {"Hindi word", QString::fromUtf8("नमस्ते ")},
    };
    const QList<std::pair<const char *, QString>> characters = {
        {"a", QStringLiteral("a")},
        {"Japanese", QString::fromUtf8("夜")},
        {"Thai with vowel sign", QString::fromUtf8("กิ")},
        {"Devanagari with vowel sign", QString::fromUtf8("कि")},
        {"Hangul", QString::fromUtf8("한")},
        {"Arabic", QString::fromUtf8("ع")},
        {"emoji", QString::fromUtf8("😀")},
        {"emoji with skin tone", QString::fromUtf8("👍🏽")},
        {"styled letter", QString::fromUtf8("𝐁")},
        {"flag", QString::fromUtf8("🇯🇵")},
        {"family", QString::fromUtf8("👨‍👩‍👧")},
    };
    for (const auto &[firstName, first] : firsts) {
        for (const auto &[characterName, character] : characters) {
            // How many fit exactly in the 244 bytes left beside ".txt", then around that.
            const int fit = (kMaxNameBytes - 4 - int(first.toUtf8().size())) / int(character.toUtf8().size());
            for (const int count : {fit, fit + 1, fit + 2, 3 * fit})
                QTest::addRow("%s, %s x %d", firstName, characterName, count) << first << character << count << true;
        }
    }
    // The titles the fault was found with.
    QTest::addRow("Thai, 63 emoji") << QString::fromUtf8("ก") << QString::fromUtf8("😀") << 63 << true;
    QTest::addRow("Devanagari, 130 emoji") << QString::fromUtf8("क") << QString::fromUtf8("😀") << 130 << true;
    QTest::addRow("Hindi word, styled words")
        << QString::fromUtf8("गाना ") << QString::fromUtf8("𝐁𝐞𝐬𝐭 𝐒𝐨𝐧𝐠 ") << 12 << false;
}

void TestTagsFile::suggestedFileNameFitsWholeCharacters()
{
    QFETCH(QString, first);
    QFETCH(QString, repeated);
    QFETCH(int, count);
    QFETCH(bool, oneCharacter);
    const QString title = first + repeated.repeated(count);

    const QString name = TagsFile::SuggestedFileName(title);

    // Valid text that survives the trip through UTF-8 unchanged.
    QVERIFY(name.isValidUtf16());
    const QByteArray bytes = name.toUtf8();
    QCOMPARE(QString::fromUtf8(bytes), name);
    QVERIFY(!name.contains(QChar::ReplacementCharacter));
    QVERIFY2(bytes.size() <= kMaxNameBytes, qPrintable(QString::number(bytes.size())));

    QVERIFY(name.endsWith(".txt"));
    const QString base = name.chopped(4);
    QVERIFY2(title.startsWith(base), qPrintable(name));
    if (!oneCharacter)
        return;
    // Only whole characters, and as many as fit.
    QVERIFY2(base.startsWith(first), qPrintable(name));
    const QString rest = base.mid(first.size());
    const int whole = int(rest.size() / repeated.size());
    QCOMPARE(rest, repeated.repeated(whole));
    if (whole < count)
        QVERIFY2((base + repeated).toUtf8().size() + 4 > kMaxNameBytes, qPrintable(name));
    else
        QCOMPARE(base, title);
}

void TestTagsFile::suggestedFileName()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(TagsFile::SuggestedFileName(title), expected);
}

QTEST_APPLESS_MAIN(TestTagsFile)
#include "tst_tagsfile.moc"
