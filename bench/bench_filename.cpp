// Times the file name the save dialog suggests for long titles: one of dots and
// blanks only, which are all stripped, and one of plain words, which is cut. Each is
// timed at 10 KB, 100 KB and 1 MB, to show that it grows linearly.
#include "ui/mainwindow/TagsFile.h"

#include "TimeRuns.h"

#include <QTextStream>

int main()
{
    QTextStream out(stdout);
    out << "best and median of 3 runs\n";
    for (const qsizetype size : {qsizetype(10) * 1024, qsizetype(100) * 1024, qsizetype(1024) * 1024}) {
        const QString dots = QStringLiteral(". ").repeated(size / 2);
        timeRuns(
            out, "dots and blanks ", size, [&dots] { TagsFile::SuggestedFileName(dots); }, 3);
        const QString words = QStringLiteral("Night Drive ").repeated(size / 12);
        timeRuns(
            out, "words           ", size, [&words] { TagsFile::SuggestedFileName(words); }, 3);
    }
    return 0;
}
