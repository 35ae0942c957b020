/*
 * Tests the prompt text that ai::BuildAIPrompt assembles from an AIPromptInput: labelled clip
 * fields in a fixed order, blank fields left out, one sentence for each option flag, an optional
 * retry note, and format rules that are present whatever the input. Each test splits the prompt on
 * '\n' and looks for whole lines, so every field must come out as a line of its own.
 * VerifyFormatRules is shared so that each test also shows the rules survive its input.
 */
#include "ai/AIPrompt.h"

#include <QtTest>

class TestAIPrompt : public QObject
{
    Q_OBJECT

private slots:
    void carriesTheClipInOrder();
    void leavesOutBlankFields();
    void options_data();
    void options();
    void retryNote_data();
    void retryNote();
};

// The retry note is expected as one whole line, RetryLine1 followed by the trimmed note, with
// RetryLine2 as a separate line.
static const QString RetryLine1 = QStringLiteral("The previous response failed validation: ");
static const QString RetryLine2 = QStringLiteral("Regenerate from scratch and satisfy every format rule exactly.");

// Joins the lines back into the prompt text and only checks that the key phrases are present.
static void VerifyFormatRules(const QStringList &lines)
{
    const QString prompt = lines.join('\n');
    QVERIFY(prompt.contains("exactly one JSON object"));
    QVERIFY(prompt.contains(R"("hook", "tiktok" and "youtube")"));
    QVERIFY(prompt.contains("at least 8 characters"));
    QVERIFY(prompt.contains("14 to 20"));
    QVERIFY(prompt.contains("15 to 28"));
}

void TestAIPrompt::carriesTheClipInOrder()
{
    ai::AIPromptInput input;
    // Surrounding spaces are trimmed, giving the line "Title: Neon Nights".
    input.title = " Neon Nights ";
    // The CR LF inside the description becomes a plain line break, so the description continues on
    // a second line that has no label.
    input.description = "A synthwave ride\r\nthrough the city.";
    input.keywords = "retro, night drive";
    input.genres = "synthwave";
    input.mood = "dreamy";
    input.audience = "night owls";
    input.callToAction = "Stream it now";
    input.videoType = "Music Video";
    // The content type line shows videoType with videoTypeKey in parentheses.
    input.videoTypeKey = "musicvideo";

    const QString prompt = ai::BuildAIPrompt(input);
    QVERIFY(!prompt.contains('\r'));
    const QStringList lines = prompt.split('\n');
    const QStringList expected = {"Content type: Music Video (musicvideo)",
                                  "Title: Neon Nights",
                                  "Description: A synthwave ride",
                                  "through the city.",
                                  "Keywords: retro, night drive",
                                  "Genres: synthwave",
                                  "Mood: dreamy",
                                  "Audience: night owls",
                                  "Call to action: Stream it now"};
    // The block may sit anywhere in the prompt: its first line is found, then mid checks the
    // following lines come contiguously and in this order.
    const qsizetype first = lines.indexOf(expected.first());
    QVERIFY(first >= 0);
    QCOMPARE(lines.mid(first, expected.size()), expected);
    VerifyFormatRules(lines);
    // Without a retry note no retry line appears.
    QVERIFY(!prompt.contains(RetryLine1));
}

void TestAIPrompt::leavesOutBlankFields()
{
    ai::AIPromptInput input;
    input.keywords = "lofi";
    // A title of spaces only counts as blank and gets no line.
    input.title = "  ";
    const QStringList lines = ai::BuildAIPrompt(input).split('\n');
    QVERIFY(lines.contains("Keywords: lofi"));
    // Content type is among the labels, so an empty videoType drops that line too.
    for (const char *label :
         {"Title:", "Description:", "Genres:", "Mood:", "Audience:", "Call to action:", "Content type:"}) {
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(label), qPrintable(line));
    }
    // No line is empty or whitespace, so dropped fields leave no gaps behind.
    for (const QString &line : lines)
        QVERIFY(!line.trimmed().isEmpty());
    VerifyFormatRules(lines);

    // Nothing at all still gives the rules.
    VerifyFormatRules(ai::BuildAIPrompt({}).split('\n'));
}

void TestAIPrompt::options_data()
{
    QTest::addColumn<bool>("includeHooks");
    QTest::addColumn<bool>("boostCommunity");
    QTest::addRow("neither") << false << false;
    QTest::addRow("hooks") << true << false;
    QTest::addRow("community") << false << true;
    QTest::addRow("both") << true << true;
}

void TestAIPrompt::options()
{
    QFETCH(bool, includeHooks);
    QFETCH(bool, boostCommunity);

    ai::AIPromptInput input;
    input.title = "Song";
    input.includeHooks = includeHooks;
    input.boostCommunity = boostCommunity;
    const QString prompt = ai::BuildAIPrompt(input);
    // Each flag adds only its own sentence, checked over all four combinations.
    QCOMPARE(prompt.contains("hook-style hashtags"), includeHooks);
    QCOMPARE(prompt.contains("fan-community and trending tags"), boostCommunity);
}

void TestAIPrompt::retryNote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("retry");
    QTest::addRow("fresh") << "" << false;
    // A note of whitespace only counts as no note, the same as an empty one.
    QTest::addRow("blank note is fresh") << " \t\n" << false;
    // Surrounding spaces and the final newline are trimmed before the note joins RetryLine1.
    QTest::addRow("note trimmed") << "  TikTok hook is missing or invalid.\n" << true;
}

void TestAIPrompt::retryNote()
{
    QFETCH(QString, note);
    QFETCH(bool, retry);

    ai::AIPromptInput input;
    input.title = "Song";
    input.retryNote = note;
    const QStringList lines = ai::BuildAIPrompt(input).split('\n');
    // RetryLine1 plus the trimmed note has to be an entire line of the prompt, not part of one.
    QCOMPARE(lines.contains(RetryLine1 + note.trimmed()), retry);
    QCOMPARE(lines.contains(RetryLine2), retry);
}

QTEST_APPLESS_MAIN(TestAIPrompt)
#include "tst_aiprompt.moc"
