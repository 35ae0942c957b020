/*
 * Wraps an nlohmann ordered_json tree for Qt code: each item holds a shared pointer to a whole
 * tree and a pointer to one node in it. Copies, and the children that ChildAt and ToVariant hand
 * out, share that tree. Every change goes through Detach, which first copies the node into a tree
 * of its own when anyone else holds the tree. ToJson and ToVariant convert values at the QVariant
 * boundary, and a null node stands for an empty item that becomes an object or array at its first
 * change.
 */
#include "desktop/json/JSONItem.h"

#include "desktop/json/JSONTreeParser.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <nlohmann/json.hpp>

#include <limits>
#include <string_view>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Strings as sent: QString::fromUtf8 would drop a leading U+FEFF.
QString toQString(const std::string &utf8)
{
    // ConvertInitialBom keeps a leading byte-order mark as U+FEFF in the text; Stateless turns
    // invalid or cut-short UTF-8 into U+FFFD.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Short text is encoded on the stack.
using Utf8Buffer = QVarLengthArray<char, 128>;

// The one way names, strings and text become UTF-8, so that a name is stored
// and looked up as the same bytes: a lone surrogate becomes U+FFFD (where
// QString::toUtf8 would make it '?'). The view points into `buffer`.
std::string_view encodeUtf8(const QString &text, Utf8Buffer &buffer)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // requiredSpace leaves room for the worst case; the view ends where appendToBuffer stopped,
    // e.g. "é" is one UTF-16 unit but two bytes, 0xC3 0xA9.
    buffer.resize(encoder.requiredSpace(text.size()));
    const char *end = encoder.appendToBuffer(buffer.data(), text);
    return std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data()));
}

std::string toUtf8(const QString &text)
{
    Utf8Buffer buffer;
    return std::string(encodeUtf8(text, buffer));
}

// The null every new or moved-from item starts as; never changed, as it is
// always shared.
const std::shared_ptr<Json> &EmptyRoot()
{
    // Built once, on first use; the static itself keeps one reference, so any item holding it sees
    // a count of at least two.
    static const auto empty = std::make_shared<Json>();
    return empty;
}

} // namespace

// Reads see a null node with no members and Count() 0; the first SetValue or Add gives the item a
// tree of its own.
JSONItem::JSONItem()
    : mRoot(EmptyRoot())
    , mNode(mRoot.get())
{ }

JSONItem::JSONItem(std::shared_ptr<Json> root, const Json *node)
    : mRoot(std::move(root))
    , mNode(node)
{ }

JSONItem::JSONItem(const QString &text)
    : mRoot(std::make_shared<Json>(ParseJSONTree(toUtf8(text), MaxDepth)))
    , mNode(mRoot.get())
{
    if (!mNode->is_object() && !mNode->is_array())
        throw JSONException(QStringLiteral("JSON text is not an object or an array"));
}

JSONItem::JSONItem(const JSONItem &other) = default;

// A moved-from item is left empty rather than without storage.
JSONItem::JSONItem(JSONItem &&other) noexcept
    : mRoot(std::exchange(other.mRoot, EmptyRoot()))
    , mNode(std::exchange(other.mNode, other.mRoot.get()))
{ }

JSONItem &JSONItem::operator=(const JSONItem &other) = default;

JSONItem &JSONItem::operator=(JSONItem &&other) noexcept
{
    if (this != &other) {
        // This assignment must come first: the next line reads other.mRoot after it was reset, so
        // the moved-from node becomes the empty root's null.
        mRoot = std::exchange(other.mRoot, EmptyRoot());
        mNode = std::exchange(other.mNode, other.mRoot.get());
    }
    return *this;
}

JSONItem::~JSONItem() = default;

JSONItem::Json &JSONItem::Detach()
{
    // The empty root is always shared, so it is never changed in place.
    if (mRoot.use_count() != 1) {
        // Copy-on-write: after b = a, b.SetValue copies b's node into a new root and leaves a as
        // it was; a child from ChildAt copies only its subtree, so its later changes no longer
        // reach the parent.
        mRoot = std::make_shared<Json>(*mNode);
        mNode = mRoot.get();
    }
    return const_cast<Json &>(*mNode);
}

const JSONItem::Json *JSONItem::Member(const QString &name) const
{
    if (!mNode->is_object() || mNode->empty())
        return nullptr;
    // Names are short: no new string per lookup.
    Utf8Buffer buffer;
    const std::string_view wanted = encodeUtf8(name, buffer);
    // ordered_json keeps members in insertion order, so the search is linear and returns the first
    // member whose UTF-8 bytes match.
    for (const auto &member : mNode->get_ref<const Json::object_t &>()) {
        if (member.first == wanted)
            return &member.second;
    }
    return nullptr;
}

QVariant JSONItem::Value(const QString &name) const
{
    if (!mNode->is_object())
        throw JSONException(QStringLiteral("Not a JSON object: no member \"%1\"").arg(name));
    const Json *member = Member(name);
    if (!member)
        throw JSONException(QStringLiteral("No member \"%1\"").arg(name));
    return ToVariant(*member);
}

QVariant JSONItem::Lookup(const QString &name, const QVariant &defaultValue) const
{
    const Json *member = Member(name);
    return member ? ToVariant(*member) : defaultValue;
}

bool JSONItem::HasName(const QString &name) const
{
    return Member(name) != nullptr;
}

void JSONItem::SetValue(const QString &name, const QVariant &value)
{
    if (mNode->is_array())
        throw JSONException(QStringLiteral("A JSON array has no member \"%1\"").arg(name));
    // Converted before Detach, so a value ToJson refuses throws before the tree is copied or a
    // null node turns into an object.
    Json converted = ToJson(value);
    Json &json = Detach();
    if (json.is_null())
        json = Json::object();
    // An existing name keeps its place and gets the new value; a new name goes at the end.
    json[toUtf8(name)] = std::move(converted);
}

bool JSONItem::IsItem(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<JSONItem>();
}

bool JSONItem::IsArray() const
{
    return mNode->is_array();
}

int JSONItem::Count() const
{
    return static_cast<int>(mNode->size());
}

const Json &JSONItem::ElementAt(int index) const
{
    if (!mNode->is_array())
        throw JSONException(QStringLiteral("Not a JSON array: no element at index %1").arg(index));
    // E.g. with three elements, index 3 gives "Index 3 is out of range 0..2".
    if (index < 0 || index >= Count())
        throw JSONException(QStringLiteral("Index %1 is out of range 0..%2").arg(index).arg(Count() - 1));
    return (*mNode)[static_cast<size_t>(index)];
}

QVariant JSONItem::ValueAt(int index) const
{
    return ToVariant(ElementAt(index));
}

JSONItem JSONItem::ChildAt(int index) const
{
    const Json &element = ElementAt(index);
    if (!element.is_object() && !element.is_array())
        throw JSONException(QStringLiteral("Element %1 is not a JSON object or array").arg(index));
    // The child shares this tree; a later change on either side first detaches that side, so
    // neither sees the other's changes.
    return JSONItem(mRoot, &element);
}

void JSONItem::Add(const QVariant &value)
{
    AddAt(mNode->is_array() ? Count() : 0, value);
}

void JSONItem::Add(JSONItem &&item)
{
    if (mNode->is_object())
        throw JSONException(QStringLiteral("A JSON object has no elements to add to"));
    // Added to itself, it goes in as the copying form puts it.
    if (&item == this || item.mRoot.use_count() != 1 || item.mNode->is_null()) {
        Add(QVariant::fromValue(item));
        return;
    }
    Json moved = std::move(item.Detach());
    item = JSONItem();
    Json &json = Detach();
    if (json.is_null())
        json = Json::array();
    json.push_back(std::move(moved));
}

void JSONItem::AddAt(int index, const QVariant &value)
{
    if (mNode->is_object())
        throw JSONException(QStringLiteral("A JSON object has no elements to add to"));
    const int count = mNode->is_array() ? Count() : 0;
    // The end is allowed: with two elements, indexes 0..2 are valid and 2 appends.
    if (index < 0 || index > count)
        throw JSONException(QStringLiteral("Index %1 is out of range 0..%2").arg(index).arg(count));
    Json converted = ToJson(value);
    Json &json = Detach();
    if (json.is_null())
        json = Json::array();
    json.insert(json.begin() + index, std::move(converted));
}

void JSONItem::RemoveAll()
{
    if (mNode->is_object())
        Detach() = Json::object();
    else if (mNode->is_array())
        Detach() = Json::array();
}

QString JSONItem::ToString() const
{
    // An empty item writes as an empty object, as ToJson stores it.
    if (mNode->is_null())
        return QStringLiteral("{}");
    // Replace rather than throw: strings only get here from valid UTF-8 or from QString.
    return toQString(mNode->dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json JSONItem::ToJson(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return nullptr;
    if (JSONItem::IsItem(value)) {
        const JSONItem item = value.value<JSONItem>();
        return item.mNode->is_null() ? Json::object() : *item.mNode;
    }
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return toUtf8(value.toString());
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return static_cast<std::int64_t>(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return static_cast<std::uint64_t>(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        // Any other type throws, naming it, e.g. "A QDate value cannot be stored in JSON".
        throw JSONException(
            QStringLiteral("A %1 value cannot be stored in JSON").arg(QString::fromLatin1(value.metaType().name())));
    }
}

QVariant JSONItem::ToVariant(const Json &json) const
{
    switch (json.type()) {
    case Json::value_t::string:
        return toQString(json.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QVariant::fromValue<qint64>(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto number = json.get<std::uint64_t>();
        // Unsigned values up to 9223372036854775807 come back as qint64, larger ones as double,
        // e.g. 18446744073709551615 becomes 1.8446744073709552e19.
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return QVariant::fromValue<qint64>(static_cast<qint64>(number));
        return QVariant::fromValue<double>(static_cast<double>(number));
    }
    case Json::value_t::number_float:
        return QVariant::fromValue<double>(json.get<double>());
    case Json::value_t::boolean:
        return QVariant::fromValue<bool>(json.get<bool>());
    case Json::value_t::object:
    case Json::value_t::array:
        // Objects and arrays come back as child items sharing this tree.
        return QVariant::fromValue(JSONItem(mRoot, &json));
    default:
        return QVariant();
    }
}
