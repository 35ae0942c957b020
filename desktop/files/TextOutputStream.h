#pragma once

#include "desktop/files/FolderItem.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

// Writes a UTF-8 text file safely: the text goes to a temporary file beside the target,
// which Close() puts on the disk and then in the target's place in one step. A failed
// write, sync or rename, or a stream destroyed without Close(), leaves an existing file
// as it was and removes the temporary file.
//
// One case writes in place instead: the folder refuses new files (so no temporary file
// can be made there), but the target is an existing regular file the user may write.
// Its contents are then overwritten; the old bytes the new text covers are kept in
// memory and put back when a write or the sync fails or the stream is not closed.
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
    bool OpenInPlace();
    QFileDevice &Device();
    void SaveCoveredBytes(qint64 length);
    void CloseInPlace();
    [[noreturn]] void Fail(const QString &reason);
    void Discard();
    bool RestoreInPlace();

    FolderItem mFile;
    QSaveFile mDevice;
    // Only used when writing in place.
    QFile mInPlace;
    QByteArray mCoveredBytes; // the old bytes that the new text has overwritten so far
    qint64 mOldSize = 0;
    qint64 mWritten = 0;
    bool mClosed = false;
};
