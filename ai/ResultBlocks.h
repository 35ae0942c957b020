#pragma once

#include <QString>

namespace ai {

struct AnswerObject;

// The texts of the two result areas after one answer.
struct ResultBlocks
{
    QString tiktok;
    QString youtube;
};

// The hook blocks of an answer object: its hashtags joined by blanks and its YouTube tags
// joined by ", ", each under the same hook. A blank hook is replaced by `description` on
// one line (every line ending read as a blank), trimmed.
ResultBlocks HookTagBlocks(const AnswerObject &answer, const QString &description);

// What one answer puts in the two areas: the hook blocks of its answer object when one with
// anything in it is found, else the trimmed answer itself in both, so that checking it gives
// the reason the next request carries. Both come in the form the areas give text back in
// (PlainTextAreaText), so they are checked as the user will copy them.
ResultBlocks ResultBlocksFromAnswer(const QString &answer, const QString &description);

} // namespace ai
