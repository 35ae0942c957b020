#pragma once

#include <QString>

// The text a plain-text area gives back after it was set to `text`: CR LF and
// a lone CR become an LF, as does every paragraph or line separator (U+2029,
// U+2028, and Qt's frame marks U+FDD0 and U+FDD1), so a CR before one of these
// makes two; a no-break space becomes a blank. Text checked in this form is
// checked as the user will copy or save it.
QString PlainTextAreaText(const QString &text);
