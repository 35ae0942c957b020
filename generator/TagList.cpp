#include "generator/TagList.h"

namespace {

// Two values are duplicates when their upper-case forms are equal ignoring
// letter case. Case folding the upper-case form gives one key per class of
// such values (both steps map character by character after upper-casing),
// so a hash lookup finds exactly what a scan of the list would.
QString duplicateKey(const QString &trimmed)
{
    QString key(trimmed.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return trimmed.toUpper().toCaseFolded();
        *out++ = QChar(u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u);
    }
    return key;
}

} // namespace

bool TagList::contains(const QString &value) const
{
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && mKeys.contains(duplicateKey(trimmed));
}

void AddUnique(TagList &list, const QString &value)
{
    QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return;
    QString key = duplicateKey(trimmed);
    if (list.mKeys.contains(key))
        return;
    list.mKeys.insert(std::move(key));
    list.mValues.append(std::move(trimmed));
}

QString JoinValues(const QStringList &values, const QString &separator)
{
    QString result;
    bool first = true;
    for (const QString &value : values) {
        if (value.trimmed().isEmpty())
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
