#include "desktop/text/UnbreakableRun.h"

namespace {

// White space Qt's layout ends a line at: the no-break spaces hold their words together.
bool IsBreakingSpace(QChar c)
{
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Ideographs of the Basic Multilingual Plane and full-size kana: a line may break
// between any two of them. Small kana and the prolonged sound mark may not begin a line,
// and Hangul keeps its syllables together as Latin keeps letters.
bool BreaksBetweenTwo(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF))
        return true;
    const bool hiragana = u >= 0x3041 && u <= 0x3096;
    const bool katakana = u >= 0x30A1 && u <= 0x30FA;
    if (!hiragana && !katakana)
        return false;
    switch (hiragana ? u : u - 0x60) { // each small katakana lies 0x60 after its hiragana
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x3095:
    case 0x3096:
        return false;
    default:
        return true;
    }
}

} // namespace

qsizetype LongestUnbreakableRun(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsBreakingSpace(c)) {
            run = 0;
            continue;
        }
        if (run > 0 && BreaksBetweenTwo(c) && BreaksBetweenTwo(text[i - 1]))
            run = 0;
        longest = qMax(longest, ++run);
    }
    return longest;
}
