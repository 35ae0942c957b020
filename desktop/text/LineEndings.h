#pragma once

#include <QString>
#include <QStringList>

// The platform's native line ending, which the program joins lines with and normalises to.
QString EndOfLine();

// Puts `replacement` in place of every line ending of `text`: a CR directly
// followed by an LF counts once, every other CR and LF counts by itself.
QString ReplaceLineEndings(const QString &text, const QString &replacement);

// The lines of `text`, cut at the same line endings; empty lines are kept, so an
// empty text is one empty line and a text ending in a line ending has an empty
// last line.
QStringList SplitLines(const QString &text);

// Number of characters (code points, not UTF-16 units) of `text`.
qsizetype CharacterCount(const QString &text);
