#include "desktop/text/UnbreakableRun.h"

#include <QTextBoundaryFinder>

qsizetype LongestUnbreakableRun(QStringView text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        qsizetype end = at;
        while (end > start && text[end - 1].isSpace())
            --end;
        longest = qMax(longest, end - start);
        start = at;
    }
    return longest;
}
