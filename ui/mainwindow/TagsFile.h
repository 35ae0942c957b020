#pragma once

#include <QString>

// The plain text file that "Save To File" writes: the clip's title, then the
// TikTok and YouTube results, each under its heading.
namespace TagsFile {

// The whole file: eleven lines (title, blank, TikTok heading, its "=" underline,
// blank, TikTok result, blank, YouTube heading, its underline, blank, YouTube
// result). Both results are trimmed; the title is written as typed.
QString Text(const QString &title, const QString &tikTokText, const QString &youTubeText);

// The file name offered in the save dialog: the title without the characters a
// file name may not hold (control and text-direction characters among them) and
// without dots at either end, with ".txt", cut between whole characters to be short
// enough in UTF-8 to be saved over; a name that is left with nothing visible before its
// extension gives a fixed name.
QString SuggestedFileName(const QString &title);

} // namespace TagsFile
