#include "generator/TagList.h"

#include <QVarLengthArray>

#include <algorithm>

namespace {

// Two values are duplicates when their upper-case forms are equal ignoring
// letter case. The key is the upper-case form folded one UTF-16 unit at a
// time, surrogate pairs joined, as the case-ignoring comparison does, so
// equal keys are exactly the values that comparison finds equal.
QString foldedUpperCase(const QString &text)
{
    // Upper-cased through a copy, not in place: the two treat a lone
    // surrogate differently, and the list compares like the copying form.
    QString key = text.toUpper();
    char16_t previous = 0;
    for (QChar &unit : key) {
        const char16_t u = unit.unicode();
        char32_t codePoint = u;
        if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(previous))
            codePoint = QChar::surrogateToUcs4(previous, u);
        previous = u;
        const char32_t folded = QChar::toCaseFolded(codePoint);
        unit = QChar(QChar::requiresSurrogates(folded) ? QChar::lowSurrogate(folded) : char16_t(folded));
    }
    return key;
}

} // namespace

TagList::Key TagList::Key::Of(const QString &value)
{
    for (const QChar c : value) {
        if (c.unicode() >= 0x80)
            return {foldedUpperCase(value)};
    }
    return {value};
}

// Keys are ASCII or already folded, so folding both sides again, as the
// case-ignoring comparison does, leaves each key's form as it is.
bool TagList::Key::operator==(const Key &other) const
{
    return text.compare(other.text, Qt::CaseInsensitive) == 0;
}

size_t TagList::Key::Hash(size_t seed) const
{
    // ASCII letters in lower case are the folded form of both kinds of key.
    QVarLengthArray<char16_t, 128> folded(text.size());
    char16_t *out = folded.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u;
    }
    return qHash(QStringView(folded.data(), folded.size()), seed);
}

void TagList::reserve(qsizetype total)
{
    if (total <= mValues.capacity())
        return;
    // At least doubling, so that reserving before each of many small
    // additions stays linear.
    const qsizetype capacity = std::max(total, mValues.capacity() * 2);
    mValues.reserve(capacity);
    mKeys.reserve(capacity);
}

bool TagList::contains(QStringView value) const
{
    const QStringView trimmed = value.trimmed();
    return !trimmed.isEmpty() && mKeys.contains(Key::Of(trimmed.toString()));
}

void AddUnique(TagList &list, QStringView value)
{
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return;
    const QString text = trimmed.toString();
    const qsizetype before = list.mKeys.size();
    list.mKeys.insert(TagList::Key::Of(text));
    if (list.mKeys.size() != before)
        list.mValues.append(text);
}

QString JoinValues(const QStringList &values, const QString &separator)
{
    qsizetype size = 0;
    for (const QString &value : values)
        size += value.size() + separator.size();

    QString result;
    result.reserve(size);
    bool first = true;
    for (const QString &value : values) {
        if (QStringView(value).trimmed().isEmpty())
            continue;
        if (!first)
            result += separator;
        result += value;
        first = false;
    }
    return result;
}

QString JoinValues(const TagList &values, const QString &separator)
{
    return JoinValues(values.values(), separator);
}

QString CleanToken(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            result += c;
    }
    return result;
}
