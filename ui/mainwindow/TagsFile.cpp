#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/LineEndings.h"

#include <QStringList>
#include <QTextBoundaryFinder>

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
bool IsAllowedInFileName(QChar c)
{
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return false;
    return !QStringLiteral("<>:\"/\\|?*").contains(c);
}

// The longest start of `name` that takes at most `maxBytes` in UTF-8, ending between
// two user-visible characters.
QString LeftUtf8Bytes(const QString &name, int maxBytes)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    qsizetype bytes = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next != -1; next = graphemes.toNextBoundary()) {
        bytes += QStringView(name).mid(end, next - end).toUtf8().size();
        if (bytes > maxBytes)
            break;
        end = next;
    }
    return name.left(end);
}

// Leading dots would hide the file on Unix; Windows drops trailing ones silently,
// which would change the name.
QString WithoutOuterDotsAndBlanks(QString name)
{
    for (;;) {
        name = name.trimmed();
        if (name.startsWith(QLatin1Char('.')))
            name.remove(0, 1);
        else if (name.endsWith(QLatin1Char('.')))
            name.chop(1);
        else
            return name;
    }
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
    for (const QChar c : title) {
        // A tab parts words as a blank does; other control characters go.
        if (c == QLatin1Char('\t'))
            name.append(QLatin1Char(' '));
        else if (IsAllowedInFileName(c))
            name.append(c);
    }
    name = WithoutOuterDotsAndBlanks(LeftUtf8Bytes(WithoutOuterDotsAndBlanks(name), kMaxBaseNameBytes));

    if (name.isEmpty())
        name = kFallbackBaseName;
    if (!name.endsWith(kExtension, Qt::CaseInsensitive))
        name += kExtension;
    return name;
}

} // namespace TagsFile
