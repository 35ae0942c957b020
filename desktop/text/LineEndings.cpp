/*
 * Small line helpers: the native ending, and the rule that CR LF is one ending while a lone CR or
 * LF is one each.
 */
#include "desktop/text/LineEndings.h"

#include <QRegularExpression>

QString EndOfLine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

QString ReplaceLineEndings(const QString &text, const QString &replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // "\r\n" gives one replacement, "\n\r" gives two.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += replacement;
        } else if (c == u'\n') {
            result += replacement;
        } else {
            result += c;
        }
    }
    return result;
}

QStringList SplitLines(const QString &text)
{
    // "\r\n" comes first in the alternation, so a CR LF pair matches as one separator rather than
    // two.
    static const QRegularExpression lineEnding(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnding);
}

qsizetype CharacterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An unpaired surrogate counts as one character by itself.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}
