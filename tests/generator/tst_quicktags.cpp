/*
 * Checks the quick path that turns a clip's seven text fields into a hashtag line and a
 * comma-separated tag line. HasClipInput decides whether there is any text to build from, and
 * BuildQuickTags then gives both strings for a type label and a type key. One test builds the
 * hashtags a second way, splitting all seven fields with AppendWordTokens and passing the tokens
 * to BuildTikTokHashtags, and requires both ways to give the same line.
 */
#include "generator/QuickTags.h"

#include "generator/TagBuilders.h"
#include "generator/TextSplitting.h"

#include <QRandomGenerator>

#include <QTest>

// Registers ClipFields with the meta-type system so QTest::addColumn and QFETCH can carry it as a
// data column.
Q_DECLARE_METATYPE(ClipFields)

namespace {

// Fills only title, description and keywords, leaving genres, mood, audience and call to action
// empty.
ClipFields mainFields(const QString &title, const QString &description = {}, const QString &keywords = {})
{
    ClipFields fields;
    fields.title = title;
    fields.description = description;
    fields.keywords = keywords;
    return fields;
}

} // namespace

class TestQuickTags : public QObject
{
    Q_OBJECT

private slots:
    void hasQuickInput_data();
    void hasQuickInput();
    void wordTokensFollowFieldOrder();
    void hashtagsMatchAllTokensOfAllFields();
    void buildsBothLines();
    void separatorOnlyTitleGivesFixedEntries();
    void laterFieldsLeftOutOfHashtags();
};

void TestQuickTags::hasQuickInput_data()
{
    QTest::addColumn<ClipFields>("fields");
    QTest::addColumn<bool>("expected");

    QTest::addRow("all empty") << ClipFields{} << false;
    // The braced order is title, description, keywords, genres, mood, audience, call to action.
    // Only the first three are blank here, so text in the last four alone does not make
    // HasClipInput report input.
    ClipFields others{" \t", "\r\n  ", "   ", "rock", "calm", "everyone", "follow"};
    QTest::addRow("white space only, other fields filled") << others << false;
    QTest::addRow("title alone") << mainFields("x") << true;
    QTest::addRow("description alone") << mainFields("", " story ") << true;
    QTest::addRow("keywords alone") << mainFields("", "", "k") << true;
    // Text made only of split characters still counts as input, even though it yields no word
    // tokens (see separatorOnlyTitleGivesFixedEntries).
    QTest::addRow("separators count as text") << mainFields("#;,/") << true;
}

void TestQuickTags::hasQuickInput()
{
    QFETCH(ClipFields, fields);
    QFETCH(bool, expected);
    QCOMPARE(HasClipInput(fields), expected);
}

void TestQuickTags::wordTokensFollowFieldOrder()
{
    // Title, description, keywords, genres, mood, audience, call to action;
    // a word seen before in any letter case is not a new token.
    ClipFields fields{"Summer Anthem", "d1", "summer k1", "g1", "m1", "a1", "c1"};
    // "summer" in the keywords repeats the title's "Summer" and adds nothing. Each other field
    // adds one hashtag, and the six fixed other-video hashtags follow.
    QCOMPARE(BuildQuickTags(fields, "Other Video", "other-video").tikTokHashtags,
             QStringLiteral("#Summer #Anthem #D1 #K1 #G1 #M1 #A1 #C1 "
                            "#ViralVideo #ContentCreator #CreatorTips #FYP #Viral #Quillora"));

    // Equal as tokens (both upper-case to SS-X), though their hashtags differ:
    // the later one is dropped as a token and so gives no hashtag.
    ClipFields sharpS{"ß-x", "SS-x", "", "", "", "", ""};
    QCOMPARE(BuildQuickTags(sharpS, "Other Video", "other-video").tikTokHashtags,
             QStringLiteral("#X #ViralVideo #ContentCreator #CreatorTips #FYP #Viral #Quillora"));
}

// The quick build stops splitting once the hashtag list is full; it must give
// what building from the tokens of all seven fields gives.
void TestQuickTags::hashtagsMatchAllTokensOfAllFields()
{
    // Mixes words whose hashtags collide across spelling (hip-hop, HIPHOP, Hip_Hop; a_b and AB;
    // R&B and rb; café and caf), words with no letters (!!, --), pairs equal only after
    // upper-casing (ß-x, SS-x), and words equal to fixed hashtags (fyp, viral).
    const QStringList words{"hip-hop", "HIPHOP", "Hip_Hop", "!!",  "--", "ß-x", "SS-x", "x",   "a_b",  "AB",
                            "lo-fi",   "LoFi",   "café",    "caf", "😀",  "R&B", "rb",   "fyp", "viral"};
    // Forty fixed seeds keep each run repeatable while still varying field lengths and content.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        auto field = [&random, &words]() {
            QString text;
            // Each field gets 0 to 11 items, so empty fields are covered. An item is a listed word
            // one time in three and otherwise w0 to w39, which often repeat across fields.
            const int count = int(random.bounded(0, 12));
            for (int i = 0; i < count; ++i) {
                text += random.bounded(3) == 0 ? words.at(int(random.bounded(words.size())))
                                               : QStringLiteral("w%1").arg(random.bounded(40));
                // Each item is followed by one of six word separators: blank, comma, semicolon,
                // slash, number sign or line feed.
                text += QStringLiteral(" ,;/#\n").at(int(random.bounded(6)));
            }
            return text;
        };
        const ClipFields fields{field(), field(), field(), field(), field(), field(), field()};

        TagList tokens;
        // The reference path splits every field in full, in the order title, description,
        // keywords, genres, mood, audience, call to action, into one de-duplicated token list.
        for (const QString *text : {&fields.title, &fields.description, &fields.keywords, &fields.genres, &fields.mood,
                                    &fields.audience, &fields.callToAction})
            AppendWordTokens(*text, tokens);
        const QString expected = JoinValues(BuildTikTokHashtags(tokens.values(), "music-track"), " ");

        QCOMPARE(BuildQuickTags(fields, "Music Track", "music-track").tikTokHashtags, expected);
    }
}

void TestQuickTags::buildsBothLines()
{
    ClipFields fields;
    fields.title = QStringLiteral("Midnight Drive");
    // The line feed splits words for the hashtags, while on the phrase line it becomes a blank,
    // giving "A lo-fi ride through the city".
    fields.description = QStringLiteral("A lo-fi ride\nthrough the city");
    // The phrase "midnight drive" repeats the title in another case and is dropped from the tag
    // line. Its words likewise add no hashtags.
    fields.keywords = QStringLiteral("night drive; synthwave, midnight drive");
    fields.genres = QStringLiteral("Synthwave");
    fields.mood = QStringLiteral("calm");
    const QuickTags tags = BuildQuickTags(fields, QStringLiteral("Music Video"), QStringLiteral("music-video"));
    // Eleven token hashtags: "Synthwave" from the genres repeats the keyword and is skipped, and
    // "lo-fi" camel-cases to LoFi. The seven fixed music-video hashtags follow.
    QCOMPARE(tags.tikTokHashtags,
             QStringLiteral("#Midnight #Drive #A #LoFi #Ride #Through #The #City #Night #Synthwave #Calm "
                            "#MusicVideo #OfficialVideo #Visuals #DirectorLife #FYP #Viral #Quillora"));
    // Keyword phrases come before the description. The genres add nothing new, and then come the
    // two music-video phrases, the label and the closing phrase.
    QCOMPARE(tags.youTubeTags,
             QStringLiteral("Midnight Drive, night drive, synthwave, A lo-fi ride through the city, calm, "
                            "official music video, cinematic visuals, Music Video, tiktok trend inspiration"));
}

void TestQuickTags::separatorOnlyTitleGivesFixedEntries()
{
    ClipFields fields;
    // Word splitting drops every character here, while phrases split only at commas and
    // semicolons, leaving "## ", " " and " //". Trimming and skipping blanks keeps "##" and "//".
    fields.title = QStringLiteral("## ;; ,, //");
    QVERIFY(HasClipInput(fields));
    const QuickTags tags = BuildQuickTags(fields, QStringLiteral("Other Video"), QStringLiteral("other-video"));
    QCOMPARE(tags.tikTokHashtags, QStringLiteral("#ViralVideo #ContentCreator #CreatorTips #FYP #Viral #Quillora"));
    // Phrases keep number signs and slashes.
    QCOMPARE(tags.youTubeTags, QStringLiteral("##, //, viral video idea, Other Video, tiktok trend inspiration"));
}

void TestQuickTags::laterFieldsLeftOutOfHashtags()
{
    ClipFields fields;
    QStringList words;
    // Twenty distinct title words fill every token hashtag slot, so the call to action, split
    // after the title, finds the list full.
    for (int i = 1; i <= 20; ++i)
        words << QStringLiteral("t%1").arg(i);
    fields.title = words.join(QLatin1Char(' '));
    fields.callToAction = QStringLiteral("subscribe");
    const QuickTags tags = BuildQuickTags(fields, QStringLiteral("Music Track"), QStringLiteral("music-track"));
    QVERIFY(tags.tikTokHashtags.startsWith(QStringLiteral("#T1 #T2 ")));
    // The fixed music-track hashtags follow straight after the last title word.
    QVERIFY(tags.tikTokHashtags.contains(QStringLiteral("#T20 #NewMusic")));
    QVERIFY(!tags.tikTokHashtags.contains(QStringLiteral("#Subscribe")));
    // The phrase line has no such cap, so the call to action still appears there.
    QVERIFY(tags.youTubeTags.contains(QStringLiteral("subscribe")));
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestQuickTags)
#include "tst_quicktags.moc"
