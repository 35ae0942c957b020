#include "desktop/text/Characters.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <limits>
#include <memory>

qsizetype CharacterBoundaryAtOrBefore(QStringView text, qsizetype position)
{
    constexpr qsizetype kMaxLength = std::numeric_limits<int32_t>::max();
    const auto length = int32_t(qMin(text.size(), kMaxLength));
    const auto offset = int32_t(qMin(position, qsizetype(length)));

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> characters(
        ubrk_open(UBRK_CHARACTER, "", text.utf16(), length, &status), &ubrk_close);
    if (U_FAILURE(status) || !characters)
        return 0;
    if (ubrk_isBoundary(characters.get(), offset))
        return offset;
    // ICU moves a position inside a surrogate pair back to the pair's start before it
    // looks for the boundary preceding it, so that start is checked here first.
    int32_t start = offset;
    if (start > 0 && start < length && QChar::isLowSurrogate(text[start].unicode())
        && QChar::isHighSurrogate(text[start - 1].unicode()))
        --start;
    if (start != offset && ubrk_isBoundary(characters.get(), start))
        return start;
    const int32_t before = ubrk_preceding(characters.get(), start);
    return before == UBRK_DONE ? 0 : before;
}

bool ShowsNothing(char32_t c)
{
    const auto point = UChar32(c);
    return u_hasBinaryProperty(point, UCHAR_WHITE_SPACE)
        || u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_charType(point) == U_CONTROL_CHAR;
}
