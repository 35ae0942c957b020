#include "desktop/json/JSONItem.h"

#include <nlohmann/json.hpp>

#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// Thrown from the parser callback to stop at once on too deep nesting.
struct TooDeep
{
};

QString toQString(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

JSONItem::JSONItem()
    : mJson(std::make_unique<Json>())
{
}

JSONItem::JSONItem(const Json &json)
    : mJson(std::make_unique<Json>(json))
{
}

JSONItem::JSONItem(const QString &text)
    : mJson(std::make_unique<Json>())
{
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json &) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)
            && depth >= MaxDepth)
            throw TooDeep();
        return true;
    };
    try {
        *mJson = Json::parse(toUtf8(text), limitDepth);
    } catch (const TooDeep &) {
        throw JSONException(QStringLiteral("JSON text is nested deeper than %1 levels").arg(MaxDepth));
    } catch (const Json::exception &error) {
        throw JSONException(QStringLiteral("Malformed JSON: %1").arg(QString::fromUtf8(error.what())));
    }
    if (!mJson->is_object() && !mJson->is_array())
        throw JSONException(QStringLiteral("JSON text is not an object or an array"));
}

JSONItem::JSONItem(const JSONItem &other)
    : mJson(std::make_unique<Json>(*other.mJson))
{
}

// A moved-from item is left empty rather than without storage.
JSONItem::JSONItem(JSONItem &&other) noexcept
    : mJson(std::make_unique<Json>(std::move(*other.mJson)))
{
    *other.mJson = Json();
}

JSONItem &JSONItem::operator=(const JSONItem &other)
{
    if (this != &other)
        *mJson = *other.mJson;
    return *this;
}

JSONItem &JSONItem::operator=(JSONItem &&other) noexcept
{
    if (this != &other) {
        *mJson = std::move(*other.mJson);
        *other.mJson = Json();
    }
    return *this;
}

JSONItem::~JSONItem() = default;

QVariant JSONItem::Value(const QString &name) const
{
    if (!mJson->is_object())
        throw JSONException(QStringLiteral("Not a JSON object: no member \"%1\"").arg(name));
    const auto found = mJson->find(toUtf8(name));
    if (found == mJson->end())
        throw JSONException(QStringLiteral("No member \"%1\"").arg(name));
    return ToVariant(*found);
}

QVariant JSONItem::Lookup(const QString &name, const QVariant &defaultValue) const
{
    return HasName(name) ? Value(name) : defaultValue;
}

bool JSONItem::HasName(const QString &name) const
{
    return mJson->is_object() && mJson->contains(toUtf8(name));
}

void JSONItem::SetValue(const QString &name, const QVariant &value)
{
    if (mJson->is_array())
        throw JSONException(QStringLiteral("A JSON array has no member \"%1\"").arg(name));
    Json converted = ToJson(value);
    if (mJson->is_null())
        *mJson = Json::object();
    (*mJson)[toUtf8(name)] = std::move(converted);
}

bool JSONItem::IsItem(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<JSONItem>();
}

bool JSONItem::IsArray() const
{
    return mJson->is_array();
}

int JSONItem::Count() const
{
    return static_cast<int>(mJson->size());
}

const Json &JSONItem::ElementAt(int index) const
{
    if (!mJson->is_array())
        throw JSONException(QStringLiteral("Not a JSON array: no element at index %1").arg(index));
    if (index < 0 || index >= Count())
        throw JSONException(QStringLiteral("Index %1 is out of range 0..%2").arg(index).arg(Count() - 1));
    return (*mJson)[static_cast<size_t>(index)];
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
    return JSONItem(element);
}

void JSONItem::Add(const QVariant &value)
{
    AddAt(mJson->is_array() ? Count() : 0, value);
}

void JSONItem::AddAt(int index, const QVariant &value)
{
    if (mJson->is_object())
        throw JSONException(QStringLiteral("A JSON object has no elements to add to"));
    const int count = mJson->is_array() ? Count() : 0;
    if (index < 0 || index > count)
        throw JSONException(QStringLiteral("Index %1 is out of range 0..%2").arg(index).arg(count));
    Json converted = ToJson(value);
    if (mJson->is_null())
        *mJson = Json::array();
    mJson->insert(mJson->begin() + index, std::move(converted));
}

void JSONItem::RemoveAll()
{
    if (mJson->is_object())
        *mJson = Json::object();
    else if (mJson->is_array())
        *mJson = Json::array();
}

QString JSONItem::ToString() const
{
    if (mJson->is_null())
        return QStringLiteral("{}");
    // Replace rather than throw: strings only get here from valid UTF-8 or from QString.
    return toQString(mJson->dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json JSONItem::ToJson(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return nullptr;
    if (JSONItem::IsItem(value)) {
        const JSONItem item = value.value<JSONItem>();
        return item.mJson->is_null() ? Json::object() : *item.mJson;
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
        throw JSONException(QStringLiteral("A %1 value cannot be stored in JSON")
                                .arg(QString::fromLatin1(value.metaType().name())));
    }
}

QVariant JSONItem::ToVariant(const Json &json)
{
    switch (json.type()) {
    case Json::value_t::string:
        return toQString(json.get_ref<const std::string &>());
    case Json::value_t::number_integer:
        return QVariant::fromValue<qint64>(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto number = json.get<std::uint64_t>();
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
        return QVariant::fromValue(JSONItem(json));
    default:
        return QVariant();
    }
}
