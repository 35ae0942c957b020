#pragma once

#include "desktop/files/FolderItem.h"
#include "desktop/files/InPlaceWriter.h"

#include <QSaveFile>
#include <QString>

#include <memory>

// Writes a UTF-8 text file safely: the text goes to a temporary file beside the target,
// which Close() puts on the disk and then in the target's place in one step. A failed
// write, sync or rename, or a stream destroyed without Close(), leaves an existing file
// as it was and removes the temporary file.
//
// One case writes in place instead (see InPlaceWriter): the folder refuses new files, so
// no temporary file can be made there, but the target is an existing regular file the
// user may read and write.
class TextOutputStream
{
public:
    // Prepares to create `file`, or to replace it when it exists; raises IOException when
    // the temporary file cannot be made (missing folder, a file where the folder should be, ...).
    static std::unique_ptr<TextOutputStream> Create(const FolderItem &file);

    // Raises IOException, with the system's reason, when the text cannot be written or the
    // stream is closed; after a failed write the stream is closed and the old file kept.
    void Write(const QString &text);
    // Commits the text to the file; raises IOException when that fails. Closing twice is harmless.
    void Close();

    ~TextOutputStream();

private:
    explicit TextOutputStream(const FolderItem &file);
    [[noreturn]] void Fail(const QString &reason);
    void Discard();

    FolderItem mFile;
    QSaveFile mDevice;
    std::unique_ptr<InPlaceWriter> mInPlace; // set when writing in place, instead of mDevice
    bool mClosed = false;
};
