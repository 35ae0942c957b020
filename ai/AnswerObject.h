#pragma once

#include "generator/TagList.h"

#include <QString>

namespace ai {

// What was read of the service's answer object {"hook", "tiktok", "youtube"}.
struct AnswerObject
{
    QString hook;   // trimmed
    TagList tiktok; // elements as they stand, trimmed, duplicates dropped
    TagList youtube;

    bool IsUsable() const { return !hook.isEmpty() || !tiktok.isEmpty() || !youtube.isEmpty(); }
};

// Reads the answer object from its JSON text. Member names are matched with
// exact letter case. Reading stops at the first malformed part and keeps what
// was read before it: malformed JSON gives nothing, and a "tiktok" that is not
// an array leaves "youtube" unread.
AnswerObject ReadAnswerObject(const QString &payload);

} // namespace ai
