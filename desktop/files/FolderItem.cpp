/*
 * Wraps one path, made absolute, cleaned and given "/" separators when constructed, so every query
 * and comparison works on that one form. An empty path stays empty and marks an item with no path.
 */
#include "desktop/files/FolderItem.h"

#include <QDir>
#include <QFileInfo>

FolderItem::FolderItem(const QString &path)
{
    // A relative path is resolved against the current directory at this moment.
    if (!path.isEmpty())
        mPath = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

FolderItem FolderItem::Child(const QString &name) const
{
    if (mPath.isEmpty())
        return FolderItem();
    return FolderItem(mPath + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const
{
    // The root has no parent, so repeated Parent calls end in an empty item.
    if (mPath.isEmpty() || QDir(mPath).isRoot())
        return FolderItem();
    return FolderItem(QFileInfo(mPath).absolutePath());
}

bool FolderItem::Exists() const
{
    return !mPath.isEmpty() && QFileInfo::exists(mPath);
}

bool FolderItem::IsFolder() const
{
    return !mPath.isEmpty() && QFileInfo(mPath).isDir();
}

bool FolderItem::IsEmpty() const
{
    return mPath.isEmpty();
}

QString FolderItem::DisplayName() const
{
    return QFileInfo(mPath).fileName();
}

QString FolderItem::URLPath() const
{
    return URL().toString(QUrl::FullyEncoded);
}

QUrl FolderItem::URL() const
{
    if (mPath.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(mPath);
}

QString FolderItem::NativePath() const
{
    return QDir::toNativeSeparators(mPath);
}

QString FolderItem::Path() const
{
    return mPath;
}

bool FolderItem::operator==(const FolderItem &other) const
{
    // Compares the stored strings, so two paths reaching one file through a link still differ.
    return mPath == other.mPath;
}
