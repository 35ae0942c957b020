#pragma once

#include <QString>
#include <QUrl>

// A file or folder on disk, named by its path; the file need not exist.
class FolderItem
{
public:
    FolderItem() = default;
    explicit FolderItem(const QString &path);

    // The item called `name` inside this folder.
    FolderItem Child(const QString &name) const;
    // The folder that holds this item; an empty item for the root or an empty item.
    FolderItem Parent() const;

    bool Exists() const;
    bool IsFolder() const;
    // An item made without a path.
    bool IsEmpty() const;

    // The last part of the path, e.g. "Quillora" for /opt/app/Quillora.
    QString DisplayName() const;
    // The item as a file URL ("file:///..."), for the web browser.
    QString URLPath() const;
    QUrl URL() const;
    // Absolute path with the platform's separators.
    QString NativePath() const;
    // Absolute path with "/" separators, as Qt's file classes take it.
    QString Path() const;

    bool operator==(const FolderItem &other) const;
    bool operator!=(const FolderItem &other) const { return !(*this == other); }

private:
    QString mPath; // absolute, cleaned, "/" separators
};
