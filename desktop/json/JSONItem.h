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
// store it back with SetValue.
//
// A new empty item is neither object nor array yet: SetValue makes it an
// object, Add or AddAt an array; RemoveAll keeps the kind. An empty item that
// never became either prints as "{}".
class JSONItem
{
public:
    JSONItem();
    // Parses one JSON object or array; anything else (malformed text, a bare
    // value, nesting deeper than MaxDepth) raises JSONException.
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
    QVariant ValueAt(int index) const;  // raises on an object or a bad index
    JSONItem ChildAt(int index) const;  // the object or array at index; raises otherwise
    void Add(const QVariant &value);
    void AddAt(int index, const QVariant &value); // index 0..Count()

    void RemoveAll();

    // Compact JSON text, UTF-8 characters kept as they are.
    QString ToString() const;

private:
    explicit JSONItem(const nlohmann::ordered_json &json);
    static nlohmann::ordered_json ToJson(const QVariant &value);
    static QVariant ToVariant(const nlohmann::ordered_json &json);
    const nlohmann::ordered_json &ElementAt(int index) const;

    std::unique_ptr<nlohmann::ordered_json> mJson;
};

Q_DECLARE_METATYPE(JSONItem)
