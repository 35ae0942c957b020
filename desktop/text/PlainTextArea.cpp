#include "desktop/text/PlainTextArea.h"

QString PlainTextAreaText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case u'\r':
            // CR LF is one break; the LF stands for it.
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n')
                result += u'\n';
            break;
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:
        case 0xFDD1:
            result += u'\n';
            break;
        case QChar::Nbsp:
            result += u' ';
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}
