/*
 * Checks the two result areas against the limits the prompt asked for. Each block check splits the
 * area into hook and tags, checks the hook, then walks the tags piece by piece, stopping at the
 * first bad piece. Only after that walk does it count the distinct pieces.
 * ValidateGeneratedTagFields runs the TikTok check, then the YouTube check, then compares the
 * hooks, so the reason names the earliest failure in that order.
 */
#include "ai/TagBlockValidation.h"

#include "ai/AILimits.h"
#include "ai/HookBlock.h"
#include "generator/TagList.h"

#include <QStringList>

namespace ai {

bool ValidateTikTokBlock(const QString &block, QString &reason)
{
    QString hook, tags;
    if (!ExtractTagBlock(block, hook, tags)) {
        reason = QStringLiteral("TikTok output must contain a hook, then a blank line, then hashtags.");
        return false;
    }
    if (!IsLikelyValidHook(hook)) {
        reason = QStringLiteral("TikTok hook is missing or invalid.");
        return false;
    }

    TagList hashtags;
    // Only the blank separates: a line ending or tab stays inside a piece.
    for (const QString &rawPiece : tags.split(u' ')) {
        const QString piece = rawPiece.trimmed();
        // Runs of blanks give empty pieces, which are skipped rather than counted.
        if (piece.isEmpty())
            continue;
        if (piece.at(0) != u'#') {
            reason = QStringLiteral("TikTok tags must all begin with #.");
            return false;
        }
        // Only the text after "#" is cleaned. If cleaning leaves nothing, the whole block is
        // refused.
        if (CleanToken(piece.mid(1)).isEmpty()) {
            reason = QStringLiteral("TikTok hashtags contain invalid characters.");
            return false;
        }
        // Repeats are dropped before counting; for example, 16 pieces of which two repeat earlier
        // ones count as 14 and still meet the minimum.
        AddUnique(hashtags, piece);
    }
    if (hashtags.count() < MinHashtags || hashtags.count() > MaxHashtags) {
        reason = QStringLiteral("TikTok output must contain %1 to %2 hashtags after the blank line.")
                     .arg(MinHashtags)
                     .arg(MaxHashtags);
        return false;
    }
    return true;
}

bool ValidateYouTubeBlock(const QString &block, QString &reason)
{
    QString hook, tags;
    if (!ExtractTagBlock(block, hook, tags)) {
        reason = QStringLiteral("YouTube output must contain a hook, then a blank line, then comma-separated tags.");
        return false;
    }
    if (!IsLikelyValidHook(hook)) {
        reason = QStringLiteral("YouTube hook is missing or invalid.");
        return false;
    }

    TagList phrases;
    for (const QString &rawPiece : tags.split(u',')) {
        const QString piece = rawPiece.trimmed();
        if (piece.isEmpty())
            continue;
        // A phrase may hold blanks or other punctuation; only "#" refuses it.
        if (piece.contains(u'#')) {
            reason = QStringLiteral("YouTube tags cannot contain # characters.");
            return false;
        }
        AddUnique(phrases, piece);
    }
    if (phrases.count() < MinYouTubeTags || phrases.count() > MaxYouTubeTags) {
        reason = QStringLiteral("YouTube output must contain %1 to %2 comma-separated tags after the blank line.")
                     .arg(MinYouTubeTags)
                     .arg(MaxYouTubeTags);
        return false;
    }
    return true;
}

bool ValidateGeneratedTagFields(const QString &tiktokText, const QString &youtubeText, QString &reason)
{
    if (!ValidateTikTokBlock(tiktokText, reason))
        return false;
    if (!ValidateYouTubeBlock(youtubeText, reason))
        return false;

    // Both blocks passed their checks above, so these splits succeed. The tags variable only
    // receives output here and is not used.
    QString tiktokHook, youtubeHook, tags;
    ExtractTagBlock(tiktokText, tiktokHook, tags);
    ExtractTagBlock(youtubeText, youtubeHook, tags);
    if (tiktokHook.compare(youtubeHook, Qt::CaseInsensitive) != 0) {
        reason = QStringLiteral("Both output fields must use the same hook above the blank line.");
        return false;
    }
    // reason may still hold text from an earlier call, and the block checks leave it alone when
    // they pass, so success clears it here.
    reason.clear();
    return true;
}

} // namespace ai
