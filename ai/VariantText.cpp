/*
 * Gives the text of a JSON value, writing nested objects and arrays back out as compact JSON.
 */
#include "ai/VariantText.h"

#include "desktop/json/JSONItem.h"

namespace ai {

QString VariantText(const QVariant &value)
{
    if (!value.isValid())
        return QString();
    if (JSONItem::IsItem(value))
        return value.value<JSONItem>().ToString();
    return value.toString();
}

} // namespace ai
