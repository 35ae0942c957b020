#pragma once

#include "desktop/files/FolderItem.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Writes a text over an existing regular file, for when its folder takes no new files (so
// no temporary file can be made there) but the file itself may be read and written. The
// old bytes the new text covers are read first and kept in memory, and put back when a
// write, the sync before the cut or the cut itself fails, when the file's size shows that
// another program changed it meanwhile, or when the writer is destroyed without Close().
// They are never written over bytes that are not this writer's own. There is no locking:
// another program that writes the file at the same moment can still have its text cut or
// mixed with this writer's, and Close() then fails. Past the cut nothing is put back.
// Close() reports success only when the file, read back after the cut and the sync, holds
// exactly the bytes written.
class InPlaceWriter
{
public:
    // Opens the file `file` leads to (a link's target, as for a rename) when its folder
    // refuses new files and it is a regular file the user may read and write; nullptr
    // otherwise. Nothing in the file changes until Write.
    static std::unique_ptr<InPlaceWriter> Open(const FolderItem &file);

    // Both raise IOException, with the system's reason, and then leave the writer closed.
    // The message ends in "(its old contents could not be put back)" only when this writer
    // has changed the file's text and has not put the old text back.
    void Write(const QByteArray &bytes);
    // Cuts the file to the bytes written and puts it on the disk. Closing twice is harmless.
    void Close();
    bool IsOpen() const;

    ~InPlaceWriter();
    InPlaceWriter(const InPlaceWriter &) = delete;
    InPlaceWriter &operator=(const InPlaceWriter &) = delete;

private:
    InPlaceWriter(const FolderItem &file, int handle, qint64 size);
    qint64 Written() const;
    void CheckSize();
    void SaveCoveredBytes(qint64 length);
    QString Message(const QString &reason) const;
    [[noreturn]] void Fail(const QString &reason);
    bool Restore();
    bool PutBackOldBytes();
    QString CloseHandle();

    FolderItem mFile; // as the caller named it, for messages
    int mHandle = -1;
    QByteArray mCoveredBytes; // the old bytes that the new text has overwritten so far
    QByteArray mWritten;      // the new text written so far, to check the file against
    qint64 mOldSize = 0;
};
