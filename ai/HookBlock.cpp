/*
 * Builds and splits hook blocks and judges hooks, using the native line ending from EndOfLine()
 * throughout.
 */
#include "ai/HookBlock.h"

#include "ai/AILimits.h"
#include "desktop/text/LineEndings.h"

namespace ai {

QString BuildHookTagBlock(const QString &hook, const QString &tags)
{
    return hook.trimmed() + EndOfLine() + EndOfLine() + tags.trimmed();
}

bool ExtractTagBlock(const QString &block, QString &hook, QString &tags)
{
    const QString eol = EndOfLine();
    // Line endings are unified before the search, so a block in another line-ending style still
    // finds its empty line. The trim means leading blank lines never count as the separator.
    const QString normalised = ReplaceLineEndings(block, eol).trimmed();
    if (normalised.isEmpty())
        return false;

    const QString separator = eol + eol;
    const qsizetype split = normalised.indexOf(separator);
    if (split < 0)
        return false;

    hook = normalised.left(split).trimmed();
    tags = normalised.mid(split + separator.size()).trimmed();
    return !hook.isEmpty() && !tags.isEmpty();
}

bool IsLikelyValidHook(const QString &text)
{
    const QString hook = ReplaceLineEndings(text, QStringLiteral(" ")).trimmed();
    if (CharacterCount(hook) < MinHookLength)
        return false;
    if (hook.contains(u'#'))
        return false;
    // For example, "fun, wow" passes because it has a blank, while "fun,wow,cool" is refused
    // because it has commas but no blank.
    return !hook.contains(u',') || hook.contains(u' ');
}

} // namespace ai
