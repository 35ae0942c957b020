#include "ai/AnswerObject.h"

#include "ai/VariantText.h"
#include "desktop/json/JSONItem.h"

namespace ai {

namespace {

// Adds the elements of an array member; false when the member is not an
// array, which ends the reading.
bool ReadTagArray(const JSONItem &answer, const QString &name, TagList &list)
{
    const QVariant member = answer.Value(name);
    if (!JSONItem::IsItem(member))
        return false;
    const JSONItem items = member.value<JSONItem>();
    // ValueAt raises on an object with members, so only an empty object passes.
    for (int i = 0; i < items.Count(); ++i)
        AddUnique(list, VariantText(items.ValueAt(i)));
    return true;
}

} // namespace

AnswerObject ReadAnswerObject(const QString &payload)
{
    AnswerObject result;
    if (payload.trimmed().isEmpty())
        return result;

    try {
        const JSONItem answer(payload);
        result.hook = VariantText(answer.Lookup(QStringLiteral("hook"), QString())).trimmed();
        if (answer.HasName(QStringLiteral("tiktok")) && !ReadTagArray(answer, QStringLiteral("tiktok"), result.tiktok))
            return result;
        if (answer.HasName(QStringLiteral("youtube")))
            ReadTagArray(answer, QStringLiteral("youtube"), result.youtube);
    } catch (const JSONException &) {
        // Keep what was read before the fault.
    }
    return result;
}

} // namespace ai
