#include "generator/TagList.h"

#include <algorithm>
#include <mutex>

// Two values are duplicates when their upper-case forms are equal ignoring
// letter case. Case folding the upper-case form gives one key per class of
// such values, so comparing keys finds exactly what comparing the upper-case
// forms would. The key is never built: it is hashed and compared as it is
// read, so a repeated word costs no allocation.

namespace {

// Up to three characters: the longest upper case of one character (ΐ -> Ϊ́).
struct Expansion
{
    char16_t units[3];
    int count;
};

struct KeyPage
{
    char16_t key[0x100]; // 0 when the character expands
    Expansion expansion[0x100];
};

// The key of a character from 0x80 up that is not a surrogate; the table is
// filled a page of 256 characters at a time on first use.
const KeyPage &keyPage(char16_t c)
{
    static KeyPage pages[0x100];
    static std::once_flag pageReady[0x100];
    const unsigned page = c >> 8;
    std::call_once(pageReady[page], [page] {
        KeyPage &target = pages[page];
        for (unsigned offset = 0; offset < 0x100; ++offset) {
            const char16_t u = char16_t((page << 8) | offset);
            if (QChar::isSurrogate(u))
                continue;
            const QString key = QString(QChar(u)).toUpper().toCaseFolded();
            if (key.size() == 1) {
                target.key[offset] = key.at(0).unicode();
            } else {
                Q_ASSERT(key.size() <= 3);
                Expansion &expansion = target.expansion[offset];
                expansion.count = int(qMin<qsizetype>(key.size(), 3));
                for (int i = 0; i < expansion.count; ++i)
                    expansion.units[i] = key.at(i).unicode();
            }
        }
    });
    return pages[page];
}

// Reads the key of a text one UTF-16 unit at a time, without building it:
// the key of a text is the keys of its characters in order, so characters can
// be converted one at a time. A lone surrogate is the exception (upper-casing
// the whole text treats it differently depending on what stands around it),
// so a text holding one is marked and keyed as a whole.
class KeyReader
{
public:
    explicit KeyReader(QStringView text) : mText(text) {}

    bool atEnd() const { return mPendingCount == 0 && mPosition == mText.size(); }
    bool hitLoneSurrogate() const { return mLoneSurrogate; }

    char16_t next()
    {
        if (mPendingCount == 0) {
            const char16_t c = mText[mPosition].unicode();
            if (c < 0x80) {
                ++mPosition;
                return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c;
            }
        }
        return nextSlow();
    }

private:
    Q_NEVER_INLINE char16_t nextSlow()
    {
        if (mPendingCount > 0) {
            --mPendingCount;
            return mPending[mPendingNext++];
        }
        const char16_t c = mText[mPosition++].unicode();
        if (QChar::isSurrogate(c))
            return nextFromSurrogate(c);
        const KeyPage &page = keyPage(c);
        const char16_t key = page.key[c & 0xff];
        if (key != 0)
            return key;
        const Expansion &expansion = page.expansion[c & 0xff];
        queue(expansion.units + 1, expansion.count - 1);
        return expansion.units[0];
    }

    char16_t nextFromSurrogate(char16_t high)
    {
        if (!QChar::isHighSurrogate(high) || mPosition == mText.size() || !mText[mPosition].isLowSurrogate()) {
            mLoneSurrogate = true;
            return high;
        }
        const char32_t key = QChar::toCaseFolded(QChar::toUpper(QChar::surrogateToUcs4(high, mText[mPosition++])));
        if (!QChar::requiresSurrogates(key))
            return char16_t(key);
        const char16_t low = QChar::lowSurrogate(key);
        queue(&low, 1);
        return QChar::highSurrogate(key);
    }

    void queue(const char16_t *units, int count)
    {
        for (int i = 0; i < count; ++i)
            mPending[i] = units[i];
        mPendingCount = count;
        mPendingNext = 0;
    }

    QStringView mText;
    qsizetype mPosition = 0;
    char16_t mPending[2] = {};
    int mPendingCount = 0;
    int mPendingNext = 0;
    bool mLoneSurrogate = false;
};

// The key of a text that holds a lone surrogate: its upper case, folded one
// UTF-16 unit at a time with surrogate pairs joined, as the case-ignoring
// comparison of two texts does.
QString wholeTextKey(QStringView value)
{
    // Upper-cased through a copy, not in place: the two treat a lone
    // surrogate differently, and the list compares like the copying form.
    const QString text = value.toString();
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

quint32 hashUnits(quint32 hash, char16_t unit)
{
    return (hash ^ unit) * 16777619u;
}

const quint32 hashStart = 2166136261u;

quint32 keyHash(QStringView value)
{
    quint32 hash = hashStart;
    KeyReader reader(value);
    while (!reader.atEnd())
        hash = hashUnits(hash, reader.next());
    if (!reader.hitLoneSurrogate())
        return hash;
    hash = hashStart;
    for (QChar unit : wholeTextKey(value))
        hash = hashUnits(hash, unit.unicode());
    return hash;
}

bool sameKey(QStringView a, QStringView b)
{
    KeyReader readerA(a);
    KeyReader readerB(b);
    while (!readerA.atEnd() && !readerB.atEnd()) {
        if (readerA.next() != readerB.next())
            break;
    }
    const bool equal = readerA.atEnd() && readerB.atEnd();
    if (!readerA.hitLoneSurrogate() && !readerB.hitLoneSurrogate())
        return equal;
    return wholeTextKey(a) == wholeTextKey(b);
}

std::size_t slotIndex(quint32 hash, std::size_t mask)
{
    // Mix every bit into the low ones, which are all the index uses.
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    hash ^= hash >> 16;
    return hash & mask;
}

} // namespace

std::size_t TagList::findSlot(QStringView trimmed, quint32 hash) const
{
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t index = slotIndex(hash, mask);; index = (index + 1) & mask) {
        const Slot &slot = mSlots[index];
        if (slot.entry < 0 || (slot.hash == hash && sameKey(mValues.at(slot.entry), trimmed)))
            return index;
    }
}

void TagList::resizeTable(std::size_t entries)
{
    std::size_t size = 16;
    while (size < entries * 2)
        size *= 2;
    if (size <= mSlots.size())
        return;
    std::vector<Slot> old(size);
    old.swap(mSlots);
    const std::size_t mask = mSlots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.entry < 0)
            continue;
        std::size_t index = slotIndex(slot.hash, mask);
        while (mSlots[index].entry >= 0)
            index = (index + 1) & mask;
        mSlots[index] = slot;
    }
}

void TagList::reserve(qsizetype total)
{
    if (total <= mValues.capacity())
        return;
    // At least doubling, so that reserving before each of many small
    // additions stays linear.
    mValues.reserve(std::max(total, mValues.capacity() * 2));
    resizeTable(std::size_t(total));
}

bool TagList::contains(QStringView value) const
{
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty() || mSlots.empty())
        return false;
    return mSlots[findSlot(trimmed, keyHash(trimmed))].entry >= 0;
}

void AddUnique(TagList &list, QStringView value)
{
    const QStringView trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return;
    // At most half full, so probe runs stay short; doubling keeps the
    // rebuilds linear in all.
    if ((std::size_t(list.mValues.size()) + 1) * 2 > list.mSlots.size())
        list.resizeTable(std::max<std::size_t>(list.mSlots.size(), 8));
    const quint32 hash = keyHash(trimmed);
    TagList::Slot &slot = list.mSlots[list.findSlot(trimmed, hash)];
    if (slot.entry >= 0)
        return;
    slot.hash = hash;
    slot.entry = qint32(list.mValues.size());
    list.mValues.append(trimmed.toString());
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
