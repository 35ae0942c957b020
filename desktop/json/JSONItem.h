#pragma once

#include "desktop/json/JSONException.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <nlohmann/json_fwd.hpp>

#include <memory>

// A JSON object or array whose object members keep their insertion order.
//
// Values go in and come out as QVariant:
//   JSON string  <-> QString
//   JSON integer <-> qint64 (an integer beyond the qint64 range comes out as double)
//   JSON real    <-> double
//   true/false   <-> bool
//   null         <-> an invalid QVariant (a null QVariant goes in as null too)
//   object/array <-> JSONItem
// Any other QVariant type given to SetValue, Add or AddAt raises JSONException.
//
// JSONItem has value semantics: a copy, and every JSONItem handed out by Value,
// Lookup, ValueAt or ChildAt, is an independent copy; changing it does not
// change the item it came from. To change a nested item, change the copy and
// store it back with SetValue. Copies share their data until one of them
// changes, so handing out nested items costs no copy of the tree.
//
// A new empty item is neither object nor array yet: SetValue makes it an
// object, Add or AddAt an array; RemoveAll keeps the kind. An empty item that
// never became either prints as "{}".
class JSONItem
{
public:
    JSONItem();
    // Parses one JSON object or array, in time linear in the text; anything
    // else (malformed text, a bare value, nesting deeper than MaxDepth) raises
    // JSONException. Strings are taken exactly as sent (a leading U+FEFF
    // stays); of a member named twice, the last value stands in the first
    // one's place.
    explicit JSONItem(const QString &text);
    JSONItem(const JSONItem &other);
    JSONItem(JSONItem &&other) noexcept;
    JSONItem &operator=(const JSONItem &other);
    JSONItem &operator=(JSONItem &&other) noexcept;
    ~JSONItem();

    // Whether a value (from Value, Lookup or ValueAt) is an object or array.
    static bool IsItem(const QVariant &value);

    // Deepest nesting accepted from text, so hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 512;

    // Object members. Names compare with exact letter case.
    QVariant Value(const QString &name) const; // raises when missing or not an object
    QVariant Lookup(const QString &name, const QVariant &defaultValue) const;
    bool HasName(const QString &name) const;
    void SetValue(const QString &name, const QVariant &value); // replaces in place or appends

    // Arrays (Count also counts an object's members).
    bool IsArray() const;
    int Count() const;
    QVariant ValueAt(int index) const; // raises on an object or a bad index
    JSONItem ChildAt(int index) const; // the object or array at index; raises otherwise
    void Add(const QVariant &value);
    // Adds an object or array; when no other item shares its data, the data
    // moves instead of being copied.
    void Add(JSONItem &&item);
    void AddAt(int index, const QVariant &value); // index 0..Count()

    void RemoveAll();

    // Compact JSON text, UTF-8 characters kept as they are.
    QString ToString() const;

private:
    using Json = nlohmann::ordered_json;

    JSONItem(std::shared_ptr<Json> root, const Json *node);
    static Json ToJson(const QVariant &value);
    QVariant ToVariant(const Json &json) const;
    const Json &ElementAt(int index) const;
    // The member of that name, or nullptr (also when this is no object).
    const Json *Member(const QString &name) const;
    // The node, made this item's own before a change.
    Json &Detach();

    // The tree this item lives in, shared with its copies and nested items,
    // and the node within it that this item is.
    std::shared_ptr<Json> mRoot;
    const Json *mNode;
};

Q_DECLARE_METATYPE(JSONItem)
