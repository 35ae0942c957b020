#pragma once

#include <QString>
#include <QtGlobal>

// The platform's native line ending, which the About and License Agreement texts are joined with.
QString EndOfLine();

// "major.minor.bug" in plain decimal digits, whatever the locale.
QString VersionText(qint64 major, qint64 minor, qint64 bug);

// The About window's three authorship lines joined by EndOfLine(), with no line ending after
// the last.
QString AuthorshipText();
