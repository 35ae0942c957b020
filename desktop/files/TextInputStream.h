#pragma once

#include "desktop/files/FolderItem.h"

#include <QFile>
#include <QString>

#include <memory>

// Reads a whole text file: UTF-16 (little or big endian) when it starts with that
// byte-order mark, UTF-8 otherwise; a byte-order mark is not part of the text. Bytes
// that do not decode, a character cut short at the end included, become U+FFFD.
class TextInputStream
{
public:
    // Opens `file` for reading; raises IOException when it cannot or when it is not a
    // regular file (a folder, FIFO or device, also behind a link): such a file is never
    // waited on.
    static std::unique_ptr<TextInputStream> Open(const FolderItem &file);

    // The rest of the file as text; raises IOException on a read error or when closed.
    QString ReadAll();
    void Close();

    ~TextInputStream();

private:
    explicit TextInputStream(const FolderItem &file);
    void OpenDevice();

    FolderItem mFile;
    QFile mDevice;
};
