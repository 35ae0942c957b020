#pragma once

#include <QStringView>

// The length, in UTF-16 units, of the longest stretch of `text` inside which a
// line cannot break: the stretches between the line-break opportunities Qt's
// text layout uses (after white space and hyphens, between ideographs; never
// at a no-break space or a word joiner). White space that ends a stretch does
// not count, so "word " is a stretch of 4.
qsizetype LongestUnbreakableRun(QStringView text);
