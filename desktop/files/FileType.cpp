/*
 * Stores extensions with a leading dot and builds a file dialog filter from them.
 */
#include "desktop/files/FileType.h"

FileType::FileType(const QString &name, const QStringList &extensions, const QString &mimeType)
    : mName(name)
    , mMimeType(mimeType)
{
    for (const QString &extension : extensions)
        mExtensions << (extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension);
}

QString FileType::DialogFilter() const
{
    QStringList patterns;
    for (const QString &extension : mExtensions)
        patterns << QLatin1Char('*') + extension;
    // A type without extensions matches every file, so "Any" gives "Any (*)".
    if (patterns.isEmpty())
        patterns << QStringLiteral("*");
    return QStringLiteral("%1 (%2)").arg(mName, patterns.join(QLatin1Char(' ')));
}
