/*
 * Builds the user prompt for one AI attempt as a list of lines joined by the native line ending.
 * The clip's details come first, each only when it is non-blank after trimming, then the two
 * optional instructions, then the fixed format rules. The counts in those rules are filled from
 * AILimits, so the prompt asks for exactly the ranges that TagBlockValidation checks. A retry
 * note, when present, goes last, followed by the instruction to regenerate.
 */
#include "ai/AIPrompt.h"

#include "ai/AILimits.h"
#include "desktop/text/LineEndings.h"
#include "generator/TagList.h"

#include <QStringList>

namespace ai {

namespace {

// A blank value adds no line. A multi-line value keeps its breaks, but each break becomes
// EndOfLine(), so the joined prompt uses one line-ending style throughout.
void AddDetail(QStringList &lines, const QString &label, const QString &value)
{
    const QString text = value.trimmed();
    if (!text.isEmpty())
        lines << label + QStringLiteral(": ") + ReplaceLineEndings(text, EndOfLine());
}

} // namespace

QString BuildAIPrompt(const AIPromptInput &input)
{
    QStringList lines;
    lines << QStringLiteral("Write a hook, TikTok hashtags and YouTube tags for one clip, based on these details.");

    const QString type = input.videoType.trimmed();
    const QString key = input.videoTypeKey.trimmed();
    // The key is shown in parentheses only beside a type, and a key with a blank type adds
    // nothing; for example, type "Music" with key "music" gives "Content type: Music (music)".
    if (!type.isEmpty())
        lines << QStringLiteral("Content type: ") + type
                + (key.isEmpty() ? QString() : QStringLiteral(" (") + key + QStringLiteral(")"));
    AddDetail(lines, QStringLiteral("Title"), input.title);
    AddDetail(lines, QStringLiteral("Description"), input.description);
    AddDetail(lines, QStringLiteral("Keywords"), input.keywords);
    AddDetail(lines, QStringLiteral("Genres"), input.genres);
    AddDetail(lines, QStringLiteral("Mood"), input.mood);
    AddDetail(lines, QStringLiteral("Audience"), input.audience);
    AddDetail(lines, QStringLiteral("Call to action"), input.callToAction);

    if (input.includeHooks)
        lines << QStringLiteral(
            "Include 3 to 5 hook-style hashtags among the TikTok hashtags: short curiosity or "
            "call-to-watch phrases written as one word, such as #WaitForTheDrop or #WatchTillTheEnd.");
    if (input.boostCommunity)
        lines << QStringLiteral("Include fan-community and trending tags that fit the genres, mood and audience, "
                                "in both the TikTok hashtags and the YouTube tags.");

    // These format lines are added on every call, which is why the prompt is never blank even when
    // every detail is empty.
    lines << QStringLiteral(
        "Reply with exactly one JSON object and nothing else: no prose, no explanation, no markdown code fences.")
          << QStringLiteral(R"(The object has exactly three members: "hook", "tiktok" and "youtube".)")
          << QStringLiteral(R"("hook": one attention-grabbing sentence of at least %1 characters on a single line, )"
                            R"(with no hashtags and no # character.)")
                 .arg(MinHookLength)
          << QStringLiteral(
                 R"("tiktok": an array of %1 to %2 different hashtags (no two alike when letter case is ignored); )"
                 R"(each starts with # followed by letters or digits, with no spaces.)")
                 .arg(MinHashtags)
                 .arg(MaxHashtags)
          << QStringLiteral(
                 R"("youtube": an array of %1 to %2 different tag phrases (no two alike when letter case is ignored); )"
                 R"(no phrase contains # or a comma.)")
                 .arg(MinYouTubeTags)
                 .arg(MaxYouTubeTags)
          << QStringLiteral(R"(Shape of the reply, with the full counts above: )"
                            R"({"hook": "...", "tiktok": ["#Tag", "..."], "youtube": ["tag phrase", "..."]})");

    // The note is the failure text the checks gave for the previous answer. Trimming it means a
    // note of only whitespace is treated as a fresh request.
    const QString note = input.retryNote.trimmed();
    if (!note.isEmpty())
        lines << QStringLiteral("The previous response failed validation: ") + note
              << QStringLiteral("Regenerate from scratch and satisfy every format rule exactly.");

    return JoinValues(lines, EndOfLine());
}

} // namespace ai
