/*
 * Finds the answer object in free text by trying each "{" in turn. A small scanner matches each
 * "{" to its closing brace while ignoring braces inside strings, and the first candidate that
 * names either platform is kept.
 */
#include "ai/JSONPayload.h"

#include "desktop/text/LineEndings.h"

namespace ai {

namespace {

// Index of the "}" that closes the "{" at `start`, or -1 when the text ends first.
qsizetype FindClosingBrace(const QString &text, qsizetype start)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash inside a string skips the next character, so an escaped quote does not end
        // the string. Outside strings, a backslash has no effect.
        if (escaped) {
            escaped = false;
        } else if (inString) {
            if (c == u'\\')
                escaped = true;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            // The brace at start raises depth to 1, so the result is the brace that brings it back
            // to 0.
            if (--depth == 0)
                return i;
        }
    }
    return -1;
}

} // namespace

QString ExtractJSONPayload(const QString &text)
{
    qsizetype searchFrom = 0;
    while (searchFrom < text.size()) {
        const qsizetype start = text.indexOf(u'{', searchFrom);
        if (start < 0)
            return QString();
        const qsizetype end = FindClosingBrace(text, start);
        if (end < 0)
            return QString();

        const QString candidate = text.mid(start, end - start + 1);
        const QString lower = candidate.toLower();
        if (lower.contains(QLatin1String("tiktok")) || lower.contains(QLatin1String("youtube")))
            return ReplaceLineEndings(candidate, QStringLiteral(" "));
        // The search resumes after the whole rejected object, so objects nested inside it are
        // never tried on their own.
        searchFrom = end + 1;
    }
    return QString();
}

} // namespace ai
