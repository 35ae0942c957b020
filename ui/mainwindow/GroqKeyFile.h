#pragma once

#include <QString>

// The optional API key file beside the executable. It holds one key; notes
// around it are allowed.
namespace GroqKeyFile {

// The file's name, in the folder that holds the executable.
QString FileName();

// The key in a key file's text: the first line that, trimmed, starts with the
// vendor's key prefix (letter case ignored) or is longer than 24 characters,
// returned trimmed. A line holding a control character other than a tab (a NUL,
// say), U+FFFD (the mark of bytes that could not be read) or half a surrogate pair
// is no key. Lines may end in CR LF, LF or CR. Empty when no line passes.
QString KeyFromText(const QString &text);

} // namespace GroqKeyFile
