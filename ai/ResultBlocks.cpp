/*
 * Turns one assistant answer into the texts of the two result areas: either hook blocks built from
 * its parsed answer object, or the raw answer in both areas.
 */
#include "ai/ResultBlocks.h"

#include "ai/AnswerObject.h"
#include "ai/HookBlock.h"
#include "ai/JSONPayload.h"
#include "desktop/text/LineEndings.h"
#include "desktop/text/PlainTextArea.h"
#include "generator/TagList.h"

namespace ai {

ResultBlocks HookTagBlocks(const AnswerObject &answer, const QString &description)
{
    QString hook = answer.hook.trimmed();
    if (hook.isEmpty())
        hook = ReplaceLineEndings(description, QStringLiteral(" ")).trimmed();
    return {BuildHookTagBlock(hook, JoinValues(answer.tiktok, QStringLiteral(" "))),
            BuildHookTagBlock(hook, JoinValues(answer.youtube, QStringLiteral(", ")))};
}

ResultBlocks ResultBlocksFromAnswer(const QString &answer, const QString &description)
{
    const QString text = answer.trimmed();
    const AnswerObject object = ReadAnswerObject(ExtractJSONPayload(text));
    // When nothing usable is read, the raw text goes into both areas. The block checks then fail
    // on it, and their reason becomes the note of the retry.
    const ResultBlocks blocks = object.IsUsable() ? HookTagBlocks(object, description) : ResultBlocks{text, text};
    return {PlainTextAreaText(blocks.tiktok), PlainTextAreaText(blocks.youtube)};
}

} // namespace ai
