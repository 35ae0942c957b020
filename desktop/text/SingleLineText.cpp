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

} // namespace

QString SingleLineText(const QString &text)
{
    QString result = ReplaceLineEndings(text, QStringLiteral(" "));
    for (QChar &c : result) {
        if (IsOtherLineBreak(c))
            c = u' ';
    }
    return result;
}
