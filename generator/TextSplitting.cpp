#include "generator/TextSplitting.h"

namespace {

// CR LF, CR and LF each become a single blank.
QString joinLines(QStringView phrase)
{
    QString joined(phrase.size(), Qt::Uninitialized);
    QChar *out = joined.data();
    const qsizetype size = phrase.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = phrase[i];
        if (c == u'\r') {
            if (i + 1 < size && phrase[i + 1] == u'\n')
                ++i;
            *out++ = u' ';
        } else if (c == u'\n') {
            *out++ = u' ';
        } else {
            *out++ = c;
        }
    }
    joined.truncate(out - joined.constData());
    return joined;
}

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
        const char16_t c = i < size ? view[i].unicode() : u',';
        if (c == u'\r' || c == u'\n') {
            hasLineEnding = true;
            continue;
        }
        if (!isPhraseSeparator(c))
            continue;
        const QStringView phrase = view.sliced(start, i - start);
        if (hasLineEnding)
            AddUnique(list, joinLines(phrase));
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
            count += filled ? 1 : 0;
            filled = false;
        } else if (!isBlankOrLineEnd(c)) {
            filled = true;
        }
    }
    return count + (filled ? 1 : 0);
}
