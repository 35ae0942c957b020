#pragma once

#include <QString>

namespace ai {

// A hook block is the text of one AI result area: the trimmed hook, one empty
// line, then the trimmed tags, with nothing before or after.

QString BuildHookTagBlock(const QString &hook, const QString &tags);

// Splits `block` at its first empty line into the trimmed hook and tags, after
// normalising every line ending. Returns false when there is no empty line or
// either part is empty; `hook` and `tags` are only meaningful after true.
bool ExtractTagBlock(const QString &block, QString &hook, QString &tags);

// A hook passes when, with line endings read as blanks and trimmed, it has at
// least MinHookLength characters, no "#", and either no comma or at least one
// blank (so a bare comma list of words is refused).
bool IsLikelyValidHook(const QString &text);

} // namespace ai
