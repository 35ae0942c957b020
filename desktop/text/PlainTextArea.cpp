/*
 * Reproduces the text a plain-text area returns, by mapping line endings, separators and no-break
 * spaces.
 */
#include "desktop/text/PlainTextArea.h"

#include "desktop/text/LineEndings.h"

QString PlainTextAreaText(const QString &text)
{
    // Line endings are unified before the loop, so a CR followed by U+2029 yields two LFs.
    QString result = ReplaceLineEndings(text, QStringLiteral("\n"));
    for (QChar &c : result) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:
        case 0xFDD1:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return result;
}
