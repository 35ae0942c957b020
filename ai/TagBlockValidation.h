#pragma once

#include <QString>

namespace ai {

// The checks an AI result must pass before it is accepted. Each hands back a
// fixed English failure text through `reason`, which becomes the note of the
// next request; the block checks leave `reason` alone when they pass.

// A hook block whose hook passes IsLikelyValidHook and whose tags, cut at
// single blanks, are MinHashtags to MaxHashtags distinct hashtags ("#" and at
// least one ASCII letter or digit after it).
bool ValidateTikTokBlock(const QString &block, QString &reason);

// A hook block whose hook passes IsLikelyValidHook and whose tags, cut at
// commas, are MinYouTubeTags to MaxYouTubeTags distinct phrases without "#".
bool ValidateYouTubeBlock(const QString &block, QString &reason);

// Both areas pass their block check and carry the same hook, letter case
// ignored. `reason` is the first failure text, or empty on success.
bool ValidateGeneratedTagFields(const QString &tiktokText, const QString &youtubeText, QString &reason);

} // namespace ai
