#pragma once

#include <QString>
#include <QtGlobal>

#include "desktop/text/LineEndings.h"

// "major.minor.bug" in plain decimal digits, whatever the locale.
QString VersionText(qint64 major, qint64 minor, qint64 bug);

// The About window's three authorship lines joined by EndOfLine(), with no line ending after
// the last.
QString AuthorshipText();
