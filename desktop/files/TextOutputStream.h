#pragma once

#include "desktop/files/FolderItem.h"

#include <QSaveFile>
#include <QString>

#include <memory>

// Writes a UTF-8 text file safely: the text goes to a temporary file beside the target,
// which Close() puts in the target's place in one step. A failed write, or a stream
// destroyed without Close(), leaves an existing file as it was.
class TextOutputStream
{
public:
    // Prepares to create `file`, or to replace it when it exists; raises IOException when
    // the temporary file cannot be made (missing folder, a file where the folder should be, ...).
    static std::unique_ptr<TextOutputStream> Create(const FolderItem &file);

    // Raises IOException when the text cannot be written or the stream is closed.
    void Write(const QString &text);
    // Commits the text to the file; raises IOException when that fails. Closing twice is harmless.
    void Close();

    ~TextOutputStream();

private:
    explicit TextOutputStream(const FolderItem &file);

    FolderItem mFile;
    QSaveFile mDevice;
    bool mClosed = false;
};
