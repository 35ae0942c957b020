#pragma once

// What an AI result must hold. The prompt asks for it, the checks and their failure texts
// enforce it, and a failed answer is asked for again up to MaxRetries times.
namespace ai {

inline constexpr int MinHashtags = 14;
inline constexpr int MaxHashtags = 20;
inline constexpr int MinYouTubeTags = 15;
inline constexpr int MaxYouTubeTags = 28;
// Characters (code points) of the hook, line endings read as blanks, trimmed.
inline constexpr int MinHookLength = 8;

inline constexpr int MaxRetries = 3;

} // namespace ai
