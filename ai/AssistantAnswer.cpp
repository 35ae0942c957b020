/*
 * Scans a chat conversation from its last element backwards and returns the content of the first
 * assistant message it meets, or that message's reasoning text when the content is blank.
 */
#include "ai/AssistantAnswer.h"

#include "ai/AssistantContent.h"
#include "ai/VariantText.h"
#include "desktop/json/JSONItem.h"

namespace ai {

QString AssistantAnswer(const JSONItem &conversation)
{
    // Elements that are not objects, or whose role is not assistant, are skipped. The first match
    // ends the scan whatever its content holds.
    for (int i = conversation.Count() - 1; i >= 0; --i) {
        const QVariant entry = conversation.ValueAt(i);
        if (!JSONItem::IsItem(entry))
            continue;
        const JSONItem message = entry.value<JSONItem>();
        if (VariantText(message.Lookup(QStringLiteral("role"), QString()))
                .compare(QLatin1String("assistant"), Qt::CaseInsensitive)
            != 0)
            continue;
        const QString answer = ExtractAssistantContent(message.Lookup(QStringLiteral("content"), QVariant()));
        if (answer.trimmed().isEmpty() && message.HasName(QStringLiteral("reasoning")))
            return VariantText(message.Value(QStringLiteral("reasoning")));
        return answer;
    }
    return QString();
}

} // namespace ai
