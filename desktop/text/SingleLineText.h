#pragma once

#include <QString>

// `text` as one line: every line break becomes one blank, and the other C0 control
// characters but the tab (NUL, backspace, escape ...) are dropped. Line breaks are those
// that always end a line: CR LF (counted once), CR, LF, vertical tab, form feed, next
// line (U+0085) and the line and paragraph separators (U+2028, U+2029).
QString SingleLineText(const QString &text);
