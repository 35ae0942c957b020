#pragma once

#include "desktop/files/FolderItem.h"

#include <QFile>
#include <QString>

#include <memory>

// Reads a whole UTF-8 text file.
class TextInputStream
{
public:
    // Opens `file` for reading; raises IOException when it cannot.
    static std::unique_ptr<TextInputStream> Open(const FolderItem &file);

    // The rest of the file as text; raises IOException on a read error or when closed.
    QString ReadAll();
    void Close();

    ~TextInputStream();

private:
    explicit TextInputStream(const FolderItem &file);

    FolderItem mFile;
    QFile mDevice;
};
