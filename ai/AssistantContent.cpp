/*
 * Flattens an assistant message's content into plain text by recursing through arrays and nested
 * "content" members, with depth counted from zero at the top value.
 */
#include "ai/AssistantContent.h"

#include "ai/VariantText.h"
#include "desktop/json/JSONItem.h"

namespace ai {

namespace {

QString ContentText(const QVariant &value, int depth)
{
    if (!value.isValid())
        return QString();
    if (!JSONItem::IsItem(value))
        return value.toString();
    // Only arrays and objects count against the limit. At depth MaxContentDepth a nested item
    // gives empty text, while a string or number at that depth still gives its own text.
    if (depth >= MaxContentDepth)
        return QString();

    const JSONItem item = value.value<JSONItem>();
    if (item.IsArray()) {
        QString text;
        for (int i = 0; i < item.Count(); ++i)
            text += ContentText(item.ValueAt(i), depth + 1);
        return text;
    }
    if (item.HasName(QStringLiteral("text")))
        return VariantText(item.Value(QStringLiteral("text")));
    if (item.HasName(QStringLiteral("value")))
        return VariantText(item.Value(QStringLiteral("value")));
    if (item.HasName(QStringLiteral("content")))
        return ContentText(item.Value(QStringLiteral("content")), depth + 1);
    return item.ToString();
}

} // namespace

QString ExtractAssistantContent(const QVariant &value)
{
    return ContentText(value, 0);
}

} // namespace ai
