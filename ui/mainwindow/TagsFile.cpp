#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/Characters.h"
#include "desktop/text/LineEndings.h"

#include <QStringList>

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

// The longest start of `name` that takes at most `maxBytes` in UTF-8, ending between
// two characters as the user sees them. `name` holds no unpaired surrogates.
QString LeftUtf8Bytes(const QString &name, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype fits = 0; // UTF-16 units of the longest start within `maxBytes`
    while (fits < name.size()) {
        const bool pair = name.at(fits).isHighSurrogate();
        bytes += pair ? 4 : Utf8Length(name.at(fits).unicode());
        if (bytes > maxBytes)
            break;
        fits += pair ? 2 : 1;
    }
    return name.left(CharacterBoundaryAtOrBefore(name, fits));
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
    return !std::all_of(points.cbegin(), points.cend(), ShowsNothing);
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
