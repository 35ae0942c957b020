#pragma once

#include "generator/TagList.h"

#include <QString>
#include <QStringView>

// Word separators: blank, comma, semicolon, slash, number sign and the line
// ending characters. Every other character (tabs and hyphens included) stays
// inside its word.
inline bool IsWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case ',':
    case ';':
    case '/':
    case '#':
    case '\r':
    case '\n':
        return true;
    default:
        return false;
    }
}

// Calls visit with each word of the text, in text order, until it returns
// false; returns false when visit stopped early. A word is a run of
// non-separator characters, untrimmed.
template<typename Visit>
bool ForEachWord(QStringView text, Visit &&visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && !IsWordSeparator(text[i]))
            continue;
        if (i > start && !visit(text.sliced(start, i - start)))
            return false;
        start = i + 1;
    }
    return true;
}

// Appends the words of the text to the list, in text order.
void AppendWordTokens(const QString &text, TagList &list);

// Appends the phrases of the text to the list, in text order. Phrases are
// separated by commas and semicolons; each line ending becomes one blank
// inside its phrase and inner blanks are kept as typed.
void AppendPhrases(const QString &text, TagList &list);

// The most phrases AppendPhrases can add for the text: its parts that hold
// more than blanks and line endings. Lets a caller size a list once.
qsizetype MaxPhraseCount(QStringView text);
