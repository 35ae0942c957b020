#pragma once

#include "desktop/files/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Writes a text over an existing regular file, for when its folder takes no new files (so
// no temporary file can be made there) but the file itself may be written. The old bytes
// the new text covers are read first and kept in memory, and put back when a write or the
// sync fails, when the file's size shows that another program changed it meanwhile, or
// when the writer is destroyed without Close().
class InPlaceWriter
{
public:
    // Opens the file `file` leads to (a link's target, as for a rename) when its folder
    // refuses new files and it is a regular file the user may write; nullptr otherwise.
    // Nothing in the file changes until Write.
    static std::unique_ptr<InPlaceWriter> Open(const FolderItem &file);

    // Both raise IOException, with the system's reason, and then leave the writer closed.
    void Write(const QByteArray &bytes);
    // Cuts the file to the bytes written and puts it on the disk. Closing twice is harmless.
    void Close();
    bool IsOpen() const;

    ~InPlaceWriter();
    InPlaceWriter(const InPlaceWriter &) = delete;
    InPlaceWriter &operator=(const InPlaceWriter &) = delete;

private:
    InPlaceWriter(const FolderItem &file, int handle, qint64 size);
    void CheckSize();
    void SaveCoveredBytes(qint64 length);
    QString Message(const QString &reason) const;
    [[noreturn]] void Fail(const QString &reason);
    bool Restore();
    QString CloseHandle();

    FolderItem mFile; // as the caller named it, for messages
    int mHandle = -1;
    QByteArray mCoveredBytes; // the old bytes that the new text has overwritten so far
    qint64 mOldSize = 0;
    qint64 mWritten = 0;
};
