/*
 * Builds two About texts: the version as three dot-joined decimal numbers (1, 4, 12 gives
 * "1.4.12"), and three authorship lines naming the author from MakerInfo, joined by EndOfLine().
 */
#include "ui/about/AboutTexts.h"

#include "app/MakerInfo.h"

#include <QStringList>

QString VersionText(qint64 major, qint64 minor, qint64 bug)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') + QString::number(bug);
}

QString AuthorshipText()
{
    const QString author = QString::fromUtf8(MakerInfo::AuthorName);
    return QStringList{QStringLiteral("Written by: ") + author, QStringLiteral("Free to use, donations welcome"),
                       QStringLiteral("\u00A9 2025 ") + author}
        .join(EndOfLine());
}
