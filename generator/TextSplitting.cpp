/*
 * Splits clip text into word tokens and comma- or semicolon-separated phrases for a TagList, and
 * counts phrases ahead so a caller can reserve once.
 */
#include "generator/TextSplitting.h"

#include "desktop/text/LineEndings.h"

namespace {

bool isPhraseSeparator(QChar c)
{
    return c == u',' || c == u';';
}

bool isBlankOrLineEnd(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

void AppendWordTokens(const QString &text, TagList &list)
{
    // Splitting at every run of separators finds the same words as turning
    // the separators into blanks, collapsing the blanks and splitting at them.
    ForEachWord(text, [&list](QStringView word) {
        AddUnique(list, word);
        return true;
    });
}

void AppendPhrases(const QString &text, TagList &list)
{
    const QStringView view(text);
    const qsizetype size = view.size();
    qsizetype start = 0;
    bool hasLineEnding = false;
    for (qsizetype i = 0; i <= size; ++i) {
        // A virtual comma past the end closes the last phrase, so trailing text without a
        // separator is still added.
        const char16_t c = i < size ? view[i].unicode() : u',';
        if (c == u'\r' || c == u'\n') {
            hasLineEnding = true;
            continue;
        }
        if (!isPhraseSeparator(c))
            continue;
        const QStringView phrase = view.sliced(start, i - start);
        // Line endings are replaced only in phrases that hold one, so the common case adds the
        // view without building a replacement string.
        if (hasLineEnding)
            AddUnique(list, ReplaceLineEndings(phrase.toString(), QStringLiteral(" ")));
        else
            AddUnique(list, phrase);
        start = i + 1;
        hasLineEnding = false;
    }
}

qsizetype MaxPhraseCount(QStringView text)
{
    qsizetype count = 0;
    bool filled = false;
    for (QChar c : text) {
        if (isPhraseSeparator(c)) {
            // Example: "a,,b" counts 2, since the empty part between the two commas is never
            // filled.
            count += filled ? 1 : 0;
            filled = false;
        } else if (!isBlankOrLineEnd(c)) {
            filled = true;
        }
    }
    return count + (filled ? 1 : 0);
}
