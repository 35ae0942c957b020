#pragma once

#include <QString>

namespace ai {

// Cuts the answer object out of an assistant's text: the first brace-balanced
// object (braces inside double-quoted strings not counted) whose text mentions
// "tiktok" or "youtube" in any letter case. Objects that do not mention either
// word are passed over whole; a "{" that is never closed ends the search.
// The result holds the object on one line (every line ending becomes one
// blank), or is empty when no such object is found. It is not checked to be
// valid JSON.
QString ExtractJSONPayload(const QString &text);

} // namespace ai
