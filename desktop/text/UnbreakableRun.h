#pragma once

#include <QStringView>

// The length, in UTF-16 units, of the longest stretch of `text` that a line may not
// break inside, counting only the breaks Qt's text layout always takes: at white space
// other than the no-break spaces (a tab, a blank, a line separator), and between two
// CJK ideographs or full-size kana. The layout breaks in more places (after a hyphen,
// between Thai words, at a zero-width space), so this is never shorter than the
// longest stretch the layout itself finds. White space does not count, so "word " is
// a stretch of 4. Linear in the length of `text`.
qsizetype LongestUnbreakableRun(QStringView text);
