/*
 * Checks the three validators of generated tag blocks. ai::ValidateTikTokBlock and
 * ai::ValidateYouTubeBlock return true and leave the reason untouched when a block passes.
 * Otherwise they return false and write one reason, checked in this order: layout, hook, each tag
 * piece from the first, then the count of distinct tags ignoring letter case. TikTok tags are
 * split at blanks and must number 14 to 20, while YouTube tags are split at commas, must number 15
 * to 28 and may hold no #. ai::ValidateGeneratedTagFields runs TikTok then YouTube, requires the
 * same hook in both, and empties the reason when all pass.
 */
#include "ai/TagBlockValidation.h"

#include <QtTest>

class TestTagBlockValidation : public QObject
{
    Q_OBJECT

private slots:
    void tiktok_data();
    void tiktok();
    void youtube_data();
    void youtube();
    void bothAreas_data();
    void bothAreas();
};

static const QString Hook = QStringLiteral("Turn it up for the chorus");
static const QString PreviousReason = QStringLiteral("previous reason");

// "#Tag1 #Tag2 ..." with `count` distinct hashtags.
static QStringList Hashtags(int count)
{
    QStringList tags;
    for (int i = 1; i <= count; ++i)
        tags << QStringLiteral("#Tag%1").arg(i);
    return tags;
}

// "tag phrase 1", "tag phrase 2", ... with `count` distinct phrases.
static QStringList Phrases(int count)
{
    QStringList tags;
    for (int i = 1; i <= count; ++i)
        tags << QStringLiteral("tag phrase %1").arg(i);
    return tags;
}

// Joins with LF LF, the separator both validators expect between the hook and the tags.
static QString Block(const QString &tags, const QString &hook = Hook)
{
    return hook + "\n\n" + tags;
}

// These messages are compared word for word, so any change to the validators' wording must be made
// here too.
static const QString TikTokLayout = "TikTok output must contain a hook, then a blank line, then hashtags.";
static const QString TikTokHook = "TikTok hook is missing or invalid.";
static const QString TikTokHash = "TikTok tags must all begin with #.";
static const QString TikTokChars = "TikTok hashtags contain invalid characters.";
static const QString TikTokCount = "TikTok output must contain 14 to 20 hashtags after the blank line.";
static const QString YouTubeLayout
    = "YouTube output must contain a hook, then a blank line, then comma-separated tags.";
static const QString YouTubeHook = "YouTube hook is missing or invalid.";
static const QString YouTubeHash = "YouTube tags cannot contain # characters.";
static const QString YouTubeCount = "YouTube output must contain 15 to 28 comma-separated tags after the blank line.";
static const QString SameHook = "Both output fields must use the same hook above the blank line.";

void TestTagBlockValidation::tiktok_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("reason"); // the previous reason stays when the block passes

    QTest::addRow("14 pass") << Block(Hashtags(14).join(' ')) << PreviousReason;
    QTest::addRow("20 pass") << Block(Hashtags(20).join(' ')) << PreviousReason;
    QTest::addRow("13 fail") << Block(Hashtags(13).join(' ')) << TikTokCount;
    QTest::addRow("21 fail") << Block(Hashtags(21).join(' ')) << TikTokCount;
    // #tag1 repeats #Tag1 in another letter case, so only 13 distinct tags remain.
    QTest::addRow("letter-case twins count once") << Block(Hashtags(13).join(' ') + " #tag1") << TikTokCount;
    // The empty pieces between double blanks are not counted, leaving 14.
    QTest::addRow("double blanks make empty pieces") << Block(Hashtags(14).join("  ") + " ") << PreviousReason;
    // LF is no separator, so "#Tag13\n#Extra" is a single tag and the count stays at 13.
    QTest::addRow("line end does not separate") << Block(Hashtags(13).join(' ') + "\n#Extra") << TikTokCount;
    QTest::addRow("tab does not separate") << Block(Hashtags(20).join(' ') + "\t#Extra") << PreviousReason;
    // Eleven tags plus #hip-hop, #café and #a#b make 14. A dash, an accented letter or a later #
    // is therefore allowed once a letter follows the first #, while #é alone fails below.
    QTest::addRow("letter after the first # is enough")
        << Block(Hashtags(11).join(' ') + QString::fromUtf8(" #hip-hop #café #a#b")) << PreviousReason;
    QTest::addRow("hash alone") << Block("#Tag1 # #Tag2") << TikTokChars;
    QTest::addRow("two hashes") << Block("#Tag1 ##") << TikTokChars;
    QTest::addRow("hash and dash") << Block("#-") << TikTokChars;
    QTest::addRow("accented letter alone") << Block(QString::fromUtf8("#é")) << TikTokChars;
    QTest::addRow("no leading hash beats the count") << Block("#Tag1 music") << TikTokHash;
    QTest::addRow("hash inside") << Block("a#b") << TikTokHash;
    QTest::addRow("blank inside a hashtag") << Block("#new music") << TikTokHash;
    // Pieces are checked in order and the first failure is reported, so "#" fails the character
    // rule before "music" can fail the # rule.
    QTest::addRow("earliest piece decides") << Block("# music") << TikTokChars;
    QTest::addRow("tags without hook") << Hashtags(14).join(' ') << TikTokLayout;
    QTest::addRow("one line ending only") << Hook + "\n" + Hashtags(14).join(' ') << TikTokLayout;
    QTest::addRow("hook with a hash") << Block(Hashtags(14).join(' '), "Track #1 of the year") << TikTokHook;
    QTest::addRow("hook too short") << Block(Hashtags(14).join(' '), "Hit it") << TikTokHook;
}

void TestTagBlockValidation::tiktok()
{
    QFETCH(QString, block);
    QFETCH(QString, reason);

    // Starting from a sentinel reason shows that a passing block leaves it unwritten.
    QString actual = PreviousReason;
    QCOMPARE(ai::ValidateTikTokBlock(block, actual), reason == PreviousReason);
    QCOMPARE(actual, reason);
}

void TestTagBlockValidation::youtube_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("reason");

    QTest::addRow("15 pass") << Block(Phrases(15).join(", ")) << PreviousReason;
    QTest::addRow("28 pass") << Block(Phrases(28).join(", ")) << PreviousReason;
    QTest::addRow("14 fail") << Block(Phrases(14).join(", ")) << YouTubeCount;
    QTest::addRow("29 fail") << Block(Phrases(29).join(", ")) << YouTubeCount;
    QTest::addRow("letter-case twins count once") << Block(Phrases(14).join(", ") + ", TAG PHRASE 3") << YouTubeCount;
    // Blank and empty pieces between commas are skipped, so exactly 15 phrases count.
    QTest::addRow("empty pieces passed over") << Block(", " + Phrases(15).join(",, ,") + ",") << PreviousReason;
    QTest::addRow("commas alone") << Block(",,, ,") << YouTubeCount;
    // The last piece holds a line ending and is one tag, so the count stays at 14.
    QTest::addRow("line end does not separate")
        << Block(Phrases(14).join(", ") + "\nphrase on next line") << YouTubeCount;
    QTest::addRow("hash at start") << Block("one, #two") << YouTubeHash;
    QTest::addRow("hash inside") << Block("one, t#wo") << YouTubeHash;
    QTest::addRow("hash at end") << Block("one, two#") << YouTubeHash;
    QTest::addRow("no empty line") << Hook + "\r\n" + Phrases(15).join(", ") << YouTubeLayout;
    // A comma list without blanks is rejected as a hook here too.
    QTest::addRow("comma list as hook") << Block(Phrases(15).join(", "), "music,video,viral") << YouTubeHook;
}

void TestTagBlockValidation::youtube()
{
    QFETCH(QString, block);
    QFETCH(QString, reason);

    QString actual = PreviousReason;
    QCOMPARE(ai::ValidateYouTubeBlock(block, actual), reason == PreviousReason);
    QCOMPARE(actual, reason);
}

void TestTagBlockValidation::bothAreas_data()
{
    QTest::addColumn<QString>("tiktok");
    QTest::addColumn<QString>("youtube");
    QTest::addColumn<QString>("reason"); // empty when both pass

    const QString goodTikTok = Block(Hashtags(14).join(' '));
    const QString goodYouTube = Block(Phrases(15).join(", "));
    QTest::addRow("both pass") << goodTikTok << goodYouTube << "";
    // Hooks are compared ignoring letter case, and the next row shows that line endings and
    // whitespace around the block do not matter either.
    QTest::addRow("hooks differ in letter case only")
        << goodTikTok << Block(Phrases(15).join(", "), Hook.toUpper()) << "";
    QTest::addRow("line endings differ only") << "\r\n" + Hook + "\r\n\r\n" + Hashtags(14).join(' ') + "\r\n"
                                              << goodYouTube << "";
    // An inner double blank is not collapsed, so these hooks differ.
    QTest::addRow("hooks differ by a blank")
        << goodTikTok << Block(Phrases(15).join(", "), "Turn it up  for the chorus") << SameHook;
    QTest::addRow("different hooks") << goodTikTok << Block(Phrases(15).join(", "), "Another hook line") << SameHook;
    // Both blocks fail, but only the TikTok reason is reported because it is checked first.
    QTest::addRow("both break, TikTok wins") << Block("music") << Block("#music") << TikTokHash;
    QTest::addRow("YouTube breaks") << goodTikTok << Block("#music") << YouTubeHash;
    QTest::addRow("raw answer in both") << "Sorry, I can't do that."
                                        << "Sorry, I can't do that." << TikTokLayout;
}

void TestTagBlockValidation::bothAreas()
{
    QFETCH(QString, tiktok);
    QFETCH(QString, youtube);
    QFETCH(QString, reason);

    QString actual = PreviousReason;
    // The combined check writes an empty reason on success rather than keeping the old one.
    QCOMPARE(ai::ValidateGeneratedTagFields(tiktok, youtube, actual), reason.isEmpty());
    QCOMPARE(actual, reason);
}

QTEST_APPLESS_MAIN(TestTagBlockValidation)
#include "tst_tagblockvalidation.moc"
