#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// An ordered list of tags without duplicates: every entry is trimmed, not
// empty, and no two entries are equal when letter case is ignored (their
// upper-case forms compared without regard to case). Entries keep the order
// and letter case of their first addition and are never removed. The list
// grows only through AddUnique.
class TagList
{
public:
    const QStringList &values() const { return mValues; }
    int count() const { return int(mValues.size()); }
    bool isEmpty() const { return mValues.isEmpty(); }
    const QString &at(int index) const { return mValues.at(index); }

    // True when an entry equals the trimmed value regardless of letter case.
    bool contains(QStringView value) const;

    // Makes room for `total` entries, so that adding up to that many
    // allocates nothing more.
    void reserve(qsizetype total);

    QStringList::const_iterator begin() const { return mValues.cbegin(); }
    QStringList::const_iterator end() const { return mValues.cend(); }

private:
    friend void AddUnique(TagList &list, QStringView value);

    // What an entry is compared by: an ASCII value itself, shared with the
    // entry, since for it comparing without regard to case is enough; any other
    // value by its upper-case form folded (see TagList.cpp). Keys compare and
    // hash without regard to case.
    struct Key
    {
        QString text;
        static Key Of(const QString &value);
        bool operator==(const Key &other) const;
        size_t Hash(size_t seed) const;
        friend size_t qHash(const Key &key, size_t seed) { return key.Hash(seed); }
    };

    QStringList mValues;
    // The key of every entry, so that a long paste builds in linear time
    // instead of comparing each word with every entry.
    QSet<Key> mKeys;
};

// Appends the trimmed value unless it is blank or an entry equal to it
// regardless of letter case is present.
void AddUnique(TagList &list, QStringView value);
inline void AddUnique(TagList &list, const QString &value)
{
    AddUnique(list, QStringView(value));
}

// The non-blank entries, in order and untrimmed, with the separator between
// each two.
QString JoinValues(const QStringList &values, const QString &separator);
QString JoinValues(const TagList &values, const QString &separator);

// Only the ASCII letters and digits of the text, in order.
QString CleanToken(const QString &text);
