#pragma once

#include <QStringView>

// Characters as the user sees them, from ICU.

// The last boundary of ICU's character (extended grapheme cluster) break iterator over
// `text` at or before the UTF-16 position `position` (0 <= position <= text.size()): a
// text cut there splits no character. ICU takes at most 2^31 - 1 units, so a text
// longer than that is seen up to there. 0 when ICU cannot open its iterator.
qsizetype CharacterBoundaryAtOrBefore(QStringView text, qsizetype position);

// True when the code point `c` shows nothing: ICU gives it White_Space or
// Default_Ignorable_Code_Point, or it is a control (general category Cc).
bool ShowsNothing(char32_t c);
