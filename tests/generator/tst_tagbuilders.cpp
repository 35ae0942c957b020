/*
 * Tests the three builders that turn tokens and clip fields into platform tags. CamelForHashtag
 * turns one token into a hashtag body. BuildTikTokHashtags makes up to twenty token hashtags and
 * appends a fixed list chosen by the type key. BuildYouTubeTags joins phrases from the fields with
 * the fixed phrases for the key, the given type label and a closing phrase. Each builder is
 * table-driven: the _data slot lists rows and the matching slot compares one row at a time.
 */
#include "generator/TagBuilders.h"

#include <QTest>

Q_DECLARE_METATYPE(ClipFields)

namespace {

// Expected fixed tails for the music-track key, the music-video key and any other key. Each tail
// follows the token hashtags in a result.
const QStringList musicTrackHashtags{"#NewMusic", "#IndieArtist", "#NowPlaying", "#Songwriter",
                                     "#FYP",      "#Viral",       "#Quillora"};
const QStringList musicVideoHashtags{"#MusicVideo", "#OfficialVideo", "#Visuals", "#DirectorLife",
                                     "#FYP",        "#Viral",         "#Quillora"};
const QStringList otherHashtags{"#ViralVideo", "#ContentCreator", "#CreatorTips", "#FYP", "#Viral", "#Quillora"};

// Tokens word1..wordN, each giving its own hashtag #Word1..#WordN.
QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words;
}

// Expected hashtags for numberedWords: the leading w is upper-cased, so word7 gives #Word7.
QStringList numberedHashtags(int count)
{
    QStringList hashtags;
    for (int i = 1; i <= count; ++i)
        hashtags << QStringLiteral("#Word%1").arg(i);
    return hashtags;
}

} // namespace

class TestTagBuilders : public QObject
{
    Q_OBJECT

private slots:
    void camelForHashtag_data();
    void camelForHashtag();
    void tikTokHashtags_data();
    void tikTokHashtags();
    void youTubeTags_data();
    void youTubeTags();
};

void TestTagBuilders::camelForHashtag_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("body");
    // Hyphens and underscores split a token into parts. Each part starts with an upper-case letter
    // and the rest of it is lowered.
    QTest::addRow("hyphen") << "hip-hop"
                            << "HipHop";
    // Capitals inside a part are lowered, so TikTok becomes Tiktok.
    QTest::addRow("inner capitals lowered") << "TikTok"
                                            << "Tiktok";
    QTest::addRow("underscore") << "lo_fi"
                                << "LoFi";
    QTest::addRow("mixed separators and digit") << "DJ_MIX-2"
                                                << "DjMix2";
    // Characters other than ASCII letters and digits are dropped without splitting, so R&B stays
    // one part and gives Rb.
    QTest::addRow("ampersand does not separate") << "R&B"
                                                 << "Rb";
    QTest::addRow("apostrophes") << "rock'n'roll"
                                 << "Rocknroll";
    QTest::addRow("accented letter") << "café"
                                     << "Caf";
    // Only the first kept character is upper-cased. A digit is unchanged by that, and the letters
    // after it are lowered.
    QTest::addRow("leading digit") << "3AM"
                                   << "3am";
    QTest::addRow("one letter") << "x"
                                << "X";
    QTest::addRow("separators only") << "--"
                                     << "";
    QTest::addRow("tab inside word") << "rock\tpop"
                                     << "Rockpop";
    // A part with no letters or digits adds nothing, so a-!!-b gives A and then B.
    QTest::addRow("part without letters skipped") << "a-!!-b"
                                                  << "AB";
    // Dropping the accented letter leaves c as the part's first kept character, so c is the one
    // capitalised.
    QTest::addRow("accent opens the part") << "éclair-night"
                                           << "ClairNight";
}

void TestTagBuilders::camelForHashtag()
{
    QFETCH(QString, token);
    QFETCH(QString, body);
    QCOMPARE(CamelForHashtag(token), body);
}

void TestTagBuilders::tikTokHashtags_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("typeKey");
    QTest::addColumn<QStringList>("expected");

    // With no tokens, the result is just the fixed list for the key.
    QTest::addRow("no tokens, music track") << QStringList{} << "music-track" << musicTrackHashtags;
    QTest::addRow("no tokens, music video") << QStringList{} << "music-video" << musicVideoHashtags;
    QTest::addRow("no tokens, other video") << QStringList{} << "other-video" << otherHashtags;
    // The key is matched ignoring letter case but is not trimmed, so the leading blank in a later
    // row makes the key unknown and gives the other-video list.
    QTest::addRow("known key in other case") << QStringList{} << "Music-Video" << musicVideoHashtags;
    QTest::addRow("empty key") << QStringList{} << "" << otherHashtags;
    QTest::addRow("unknown key") << QStringList{} << "podcast" << otherHashtags;
    QTest::addRow("key with blanks is unknown") << QStringList{} << " music-track" << otherHashtags;

    // hip-hop, Hip-Hop and HIPHOP give #HipHop, #HipHop and #Hiphop. These are equal ignoring
    // case, so only the first stays.
    QTest::addRow("same hashtag across letter case")
        << QStringList{"hip-hop", "Hip-Hop", "HIPHOP"} << "other-video" << QStringList{"#HipHop"} + otherHashtags;

    // Only twenty token hashtags are kept. word21 to word25 are dropped, and the fixed list still
    // follows in full.
    QTest::addRow("25 tokens, first 20 used")
        << numberedWords(25) << "music-track" << numberedHashtags(20) + musicTrackHashtags;
    QTest::addRow("largest list") << numberedWords(20) << "music-video" << numberedHashtags(20) + musicVideoHashtags;

    // Tokens without a body and tokens whose hashtag is already present do
    // not count, so the 20 are filled from the tokens after them.
    QStringList skipped = numberedWords(19);
    // Each insert shifts the later indexes, so the list becomes word1..word5, !!!, word6..word9,
    // --, word10, WORD3, word_3, word11..word19.
    skipped.insert(5, QStringLiteral("!!!"));
    skipped.insert(10, QStringLiteral("--"));
    // WORD3 gives #Word3, and word_3 gives Word plus 3, also #Word3, so both repeat an earlier
    // hashtag.
    skipped.insert(12, QStringLiteral("WORD3"));
    skipped.insert(13, QStringLiteral("word_3"));
    // Nineteen numbered hashtags plus #Last make twenty, so unused is left out.
    skipped << QStringLiteral("last") << QStringLiteral("unused");
    QTest::addRow("skipped tokens do not count")
        << skipped << "other-video" << numberedHashtags(19) + QStringList{"#Last"} + otherHashtags;

    // The token's #Viral keeps its place, and the fixed #Viral later in the tail is skipped as a
    // repeat, leaving five fixed entries.
    QTest::addRow("word equal to a fixed hashtag keeps its place")
        << QStringList{"viral", "clip"} << "other-video"
        << QStringList{"#Viral", "#Clip", "#ViralVideo", "#ContentCreator", "#CreatorTips", "#FYP", "#Quillora"};
    // By the same rule #Fyp and #Newmusic keep the token spelling, and the fixed #NewMusic and
    // #FYP are skipped.
    QTest::addRow("word spelling wins over fixed spelling")
        << QStringList{"fyp", "newmusic"} << "music-track"
        << QStringList{"#Fyp", "#Newmusic", "#IndieArtist", "#NowPlaying", "#Songwriter", "#Viral", "#Quillora"};
}

void TestTagBuilders::tikTokHashtags()
{
    QFETCH(QStringList, tokens);
    QFETCH(QString, typeKey);
    QFETCH(QStringList, expected);
    QCOMPARE(BuildTikTokHashtags(tokens, typeKey).values(), expected);
}

void TestTagBuilders::youTubeTags_data()
{
    QTest::addColumn<ClipFields>("fields");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("typeKey");
    QTest::addColumn<QStringList>("expected");

    // Blank fields leave only the fixed phrases for the key, then the label, then the closing
    // phrase.
    QTest::addRow("all fields blank") << ClipFields{} << "Music Track"
                                      << "music-track"
                                      << QStringList{"new music release", "official audio", "Music Track",
                                                     "tiktok trend inspiration"};
    // The key is matched ignoring letter case here as well.
    QTest::addRow("music video rows") << ClipFields{} << "Music Video"
                                      << "MUSIC-VIDEO"
                                      << QStringList{"official music video", "cinematic visuals", "Music Video",
                                                     "tiktok trend inspiration"};
    // Any other key has a single fixed phrase.
    QTest::addRow("other key, one fixed phrase")
        << ClipFields{} << "Other Video"
        << "podcast" << QStringList{"viral video idea", "Other Video", "tiktok trend inspiration"};
    // The label is the current type's label, whatever the key says.
    QTest::addRow("label not derived from key")
        << ClipFields{} << "Other Video"
        << "music-video"
        << QStringList{"official music video", "cinematic visuals", "Other Video", "tiktok trend inspiration"};

    ClipFields titled;
    titled.title = QStringLiteral("music track");
    // The title phrase equals the label ignoring case, so the label is skipped and the title's
    // lower-case spelling stays first.
    QTest::addRow("label already present")
        << titled << "Music Track"
        << "music-track"
        << QStringList{"music track", "new music release", "official audio", "tiktok trend inspiration"};

    ClipFields all;
    all.title = QStringLiteral("Title");
    all.description = QStringLiteral("Description");
    // Keywords split only at the semicolon, so the number sign and the slash stay inside the
    // second phrase.
    all.keywords = QStringLiteral("Keywords; #vibes / mood");
    all.genres = QStringLiteral("Genres");
    // "official audio" typed in the mood keeps that place, and the fixed copy later is skipped.
    all.mood = QStringLiteral("Mood, official audio");
    all.audience = QStringLiteral("Audience");
    all.callToAction = QStringLiteral("Call");
    // Phrases come from title, keywords, description, genres, mood, call to action and then
    // audience, so call to action comes before audience.
    QTest::addRow("field order and fixed phrase already typed")
        << all << "Music Track"
        << "music-track" << QStringList{"Title",          "Keywords",
                                        "#vibes / mood",  "Description",
                                        "Genres",         "Mood",
                                        "official audio", "Call",
                                        "Audience",       "new music release",
                                        "Music Track",    "tiktok trend inspiration"};
}

void TestTagBuilders::youTubeTags()
{
    QFETCH(ClipFields, fields);
    QFETCH(QString, typeLabel);
    QFETCH(QString, typeKey);
    QFETCH(QStringList, expected);
    QCOMPARE(BuildYouTubeTags(fields, typeLabel, typeKey).values(), expected);
}

QTEST_APPLESS_MAIN(TestTagBuilders)
#include "tst_tagbuilders.moc"
