#pragma once

#include <QString>

// `text` as one line: every line break becomes one blank. Line breaks are those that
// always end a line: CR LF (counted once), CR, LF, vertical tab, form feed, next line
// (U+0085) and the line and paragraph separators (U+2028, U+2029). Tabs stay.
QString SingleLineText(const QString &text);
