#include "ui/mainwindow/TagsFile.h"

#include "desktop/text/LineEndings.h"

#include <QStringList>

namespace {

const QString kTikTokHeading = QStringLiteral("TikTok - Choose less than 20 of them");
const QString kYouTubeHeading = QStringLiteral("YouTube - Choose 1 to 3 of them");
const QString kFallbackBaseName = QStringLiteral("Quillora Tags");
const QString kExtension = QStringLiteral(".txt");

// Long enough for any sensible title, short enough to stay clear of the
// file systems' 255-byte name limit once UTF-8 encoded.
constexpr int kMaxBaseNameLength = 120;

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
        if (IsAllowedInFileName(c))
            name.append(c);
    }
    name = name.left(kMaxBaseNameLength);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
    name = name.trimmed();
    // Windows drops trailing dots silently, which would change the name.
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    name = name.trimmed();

    if (name.isEmpty())
        name = kFallbackBaseName;
    if (!name.endsWith(kExtension, Qt::CaseInsensitive))
        name += kExtension;
    return name;
}

} // namespace TagsFile
