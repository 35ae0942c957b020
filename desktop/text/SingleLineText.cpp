/*
 * Flattens text to one line: line endings become blanks, then other breaks are blanked and
 * controls dropped in a single in-place pass.
 */
#include "desktop/text/SingleLineText.h"

#include "desktop/text/LineEndings.h"

namespace {

// Line breaks other than CR and LF.
bool IsOtherLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\v':
    case u'\f':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool IsDroppedControl(QChar c)
{
    return c.unicode() < 0x20 && c != u'\t';
}

} // namespace

QString SingleLineText(const QString &text)
{
    // CR LF is already one blank here. For example, "a\r\nb\x1b" becomes "a b\x1b" and the loop
    // then gives "a b".
    QString result = ReplaceLineEndings(text, QStringLiteral(" "));
    qsizetype kept = 0;
    // Compacts in place: kept never exceeds i, so no unread character is overwritten.
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (IsOtherLineBreak(c))
            result[kept++] = u' ';
        else if (!IsDroppedControl(c))
            result[kept++] = c;
    }
    result.truncate(kept);
    return result;
}
