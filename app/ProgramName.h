#pragma once

#include <QString>

// How many characters the program name drops from the end of the executable's display name:
// the ".exe" of a Windows executable. Executables elsewhere carry no extension, so nothing is cut
// there (cutting four anyway would turn "Quillora" into "Quil").
#ifdef Q_OS_WIN
inline constexpr int ExecutableSuffixLength = 4;
#else
inline constexpr int ExecutableSuffixLength = 0;
#endif

// The first (length - cutCount) characters of displayName, counted in characters (code points),
// not UTF-16 units; whatever the last characters are, they are dropped. A name no longer than the
// cut gives an empty name.
QString ProgramNameFromDisplayName(const QString &displayName, int cutCount = ExecutableSuffixLength);

// The running program's name, taken from App's executable file.
QString ProgramName();
