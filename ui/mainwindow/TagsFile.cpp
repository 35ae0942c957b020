#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/LineEndings.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

const QString kTikTokHeading = QStringLiteral("TikTok - Choose less than 20 of them");
const QString kYouTubeHeading = QStringLiteral("YouTube - Choose 1 to 3 of them");
const QString kFallbackBaseName = QStringLiteral("Quillora Tags");
const QString kExtension = QStringLiteral(".txt");

// File systems allow 255 bytes in a name; a save first writes a temporary file named
// like the target plus 7 characters (".XXXXXX"), and the extension takes 4 more.
constexpr int kMaxNameBytes = 255;
constexpr int kTemporarySuffixBytes = 7;
constexpr int kMaxBaseNameBytes = kMaxNameBytes - kTemporarySuffixBytes - 4;

QString Underline(const QString &heading)
{
    return QString(heading.length(), QLatin1Char('='));
}

// Characters Windows refuses in a name, plus the path separators of every
// platform; a name saved on one system should open on the others.
bool IsAllowedInFileName(char32_t c)
{
    return c >= 0x80 || !QByteArrayView("<>:\"/\\|?*").contains(char(c));
}

// Control characters, and the invisible controls that reorder text for display, which
// would make a name show differently from how it is stored.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Characters that show nothing on their own: blanks, format characters such as the
// zero-width space, and fillers and variation selectors that fonts leave empty.
bool IsInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F)
            || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
    }
}

bool IsRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// A character that belongs to the one before it: a combining mark (Thai and Indic vowel
// signs among them), Thai and Lao AM, a joiner, a variation selector, a skin tone or an
// emoji tag.
bool JoinsPrevious(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0x0E33 || c == 0x0EB3 || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)
            || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
    }
}

qsizetype Utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The code points of `text`, without halves of surrogate pairs that have no partner.
QList<char32_t> CodePoints(const QString &text)
{
    QList<char32_t> points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            points.append(QChar::surrogateToUcs4(c, text.at(++i)));
        else if (!c.isSurrogate())
            points.append(c.unicode());
    }
    return points;
}

// True when cutting `points` before index `at` splits no character the user sees as one.
// Qt's grapheme finder alone cannot say: once Thai or Indic text comes first, Qt 6.4 puts
// a boundary after every UTF-16 unit.
bool IsWholeCharacterCut(const QList<char32_t> &points, qsizetype at)
{
    if (at <= 0 || at >= points.size())
        return true;
    if (JoinsPrevious(points.at(at)) || points.at(at - 1) == 0x200D)
        return false;
    // Flags are pairs of regional indicators.
    qsizetype indicatorsBefore = 0;
    while (at - indicatorsBefore > 0 && IsRegionalIndicator(points.at(at - indicatorsBefore - 1)))
        ++indicatorsBefore;
    return !(IsRegionalIndicator(points.at(at)) && indicatorsBefore % 2 == 1);
}

// The longest start of `name` that takes at most `maxBytes` in UTF-8, ending between
// two user-visible characters.
QString LeftUtf8Bytes(const QString &name, qsizetype maxBytes)
{
    const QList<char32_t> points = CodePoints(name);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype bytes = 0;
    qsizetype unit = 0; // UTF-16 position of points[index]
    qsizetype end = 0;  // points in the longest fitting start found so far
    for (qsizetype index = 0; index < points.size(); ++index) {
        bytes += Utf8Length(points.at(index));
        if (bytes > maxBytes)
            break;
        unit += QChar::requiresSurrogates(points.at(index)) ? 2 : 1;
        graphemes.setPosition(unit);
        if (graphemes.isAtBoundary() && IsWholeCharacterCut(points, index + 1))
            end = index + 1;
    }
    return QString::fromUcs4(points.constData(), end);
}

bool IsDotOrBlank(QChar c)
{
    return c == QLatin1Char('.') || c.isSpace();
}

// Leading dots would hide the file on Unix; Windows drops trailing ones silently,
// which would change the name.
QString WithoutOuterDotsAndBlanks(const QString &name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && IsDotOrBlank(name.at(begin)))
        ++begin;
    while (end > begin && IsDotOrBlank(name.at(end - 1)))
        --end;
    return name.mid(begin, end - begin);
}

// True when `name` holds a character that shows something.
bool ShowsSomething(const QString &name)
{
    const QList<char32_t> points = CodePoints(name);
    return std::any_of(points.cbegin(), points.cend(), [](char32_t c) { return !IsInvisible(c); });
}

} // namespace

namespace TagsFile {

QString Text(const QString &title, const QString &tikTokText, const QString &youTubeText)
{
    const QStringList lines = {
        title,
        QString(),
        kTikTokHeading,
        Underline(kTikTokHeading),
        QString(),
        tikTokText.trimmed(),
        QString(),
        kYouTubeHeading,
        Underline(kYouTubeHeading),
        QString(),
        youTubeText.trimmed(),
    };
    return lines.join(EndOfLine());
}

QString SuggestedFileName(const QString &title)
{
    QString name;
    for (const char32_t c : CodePoints(title)) {
        // A tab and the line and paragraph separators part words as a blank does.
        if (c == U'\t' || c == 0x2028 || c == 0x2029)
            name.append(QLatin1Char(' '));
        else if (!IsControl(c) && IsAllowedInFileName(c))
            name.append(QString::fromUcs4(&c, 1));
    }
    name = WithoutOuterDotsAndBlanks(name);

    QString extension = kExtension;
    if (name.toUtf8().size() > kMaxBaseNameBytes) {
        // A typed ".txt" is kept whole when the name is cut.
        if (name.endsWith(kExtension, Qt::CaseInsensitive)) {
            extension = name.right(kExtension.size());
            name.chop(kExtension.size());
        }
        name = WithoutOuterDotsAndBlanks(LeftUtf8Bytes(name, kMaxBaseNameBytes));
    }

    // A name that shows nothing before its extension, once stripped and cut, gets the fixed one.
    if (!ShowsSomething(name.endsWith(kExtension, Qt::CaseInsensitive) ? name.chopped(kExtension.size()) : name))
        name = kFallbackBaseName;
    if (!name.endsWith(kExtension, Qt::CaseInsensitive))
        name += extension;
    return name;
}

} // namespace TagsFile
