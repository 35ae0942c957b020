#include "desktop/files/InPlaceWriter.h"

#include "desktop/files/IOException.h"
#include "desktop/files/SyncToDisk.h"
#include "desktop/files/SystemReason.h"

#ifdef Q_OS_UNIX
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kChanged = QStringLiteral("the file changed while it was being saved");
const QString kNotRestored = QStringLiteral(" (its old contents could not be put back)");

// Sets the length of the open file `handle`; 0 when that worked, the system's error otherwise.
int Truncate(int handle, qint64 length)
{
    while (::ftruncate(handle, length) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Writes `length` bytes at `offset`, again for the rest after a short write (a full disk
// or a size limit then fails with the reason). `done` counts what was written; the result
// is empty, or the reason a write failed.
QString WriteAt(int handle, const char *bytes, qint64 length, qint64 offset, qint64 &done)
{
    done = 0;
    while (done < length) {
        const ssize_t result = ::pwrite(handle, bytes + done, size_t(length - done), offset + done);
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0)
            return SystemReason(errno);
        if (result == 0)
            return QStringLiteral("nothing could be written");
        done += result;
    }
    return QString();
}

// Reads up to `length` bytes at `offset` into `bytes`, fewer where the file ends; the
// result is empty, or the reason a read failed.
QString ReadAt(int handle, qint64 length, qint64 offset, QByteArray &bytes)
{
    bytes.resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t result = ::pread(handle, bytes.data() + done, size_t(length - done), offset + done);
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0)
            return SystemReason(errno);
        if (result == 0)
            break;
        done += result;
    }
    bytes.truncate(done);
    return QString();
}

// True when the permissions of `folder` forbid this process to add a file to it.
bool FolderRefusesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

std::unique_ptr<InPlaceWriter> InPlaceWriter::Open(const FolderItem &file)
{
    const QString target = QFileInfo(file.Path()).canonicalFilePath();
    if (target.isEmpty() || !FolderRefusesNewFiles(QFileInfo(target).absolutePath()))
        return nullptr;
    // Opened without truncating and without blocking, then checked: what is checked is
    // what gets written.
    const int handle = ::open(QFile::encodeName(target).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    struct stat status;
    int flags = -1;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || (flags = ::fcntl(handle, F_GETFL)) == -1
        || ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(handle);
        return nullptr;
    }
    return std::unique_ptr<InPlaceWriter>(new InPlaceWriter(file, handle, status.st_size));
}

InPlaceWriter::InPlaceWriter(const FolderItem &file, int handle, qint64 size)
    : mFile(file)
    , mHandle(handle)
    , mOldSize(size)
{ }

InPlaceWriter::~InPlaceWriter()
{
    // Not closed means not finished: the old bytes go back.
    if (IsOpen())
        Restore();
}

bool InPlaceWriter::IsOpen() const
{
    return mHandle >= 0;
}

qint64 InPlaceWriter::Written() const
{
    return mWritten.size();
}

void InPlaceWriter::Write(const QByteArray &bytes)
{
    CheckSize();
    SaveCoveredBytes(bytes.size());
    qint64 done = 0;
    const QString error = WriteAt(mHandle, bytes.constData(), bytes.size(), Written(), done);
    mWritten += bytes.left(done); // what was written over must go back, even after a failure
    if (!error.isEmpty())
        Fail(error);
}

// Fails when the file is not as long as the old file and this writer's own bytes make
// it: another program has lengthened or shortened it meanwhile.
void InPlaceWriter::CheckSize()
{
    struct stat status;
    if (::fstat(mHandle, &status) != 0)
        Fail(SystemReason(errno));
    if (status.st_size != std::max(mOldSize, Written()))
        Fail(kChanged);
}

// Reads the old bytes that the next `length` bytes of text will overwrite.
void InPlaceWriter::SaveCoveredBytes(qint64 length)
{
    const qint64 covered = std::min(length, mOldSize - Written());
    if (covered <= 0)
        return;
    QByteArray old;
    const QString error = ReadAt(mHandle, covered, Written(), old);
    if (!error.isEmpty())
        Fail(error);
    // The file ends before its old end: it was shortened meanwhile.
    if (old.size() < covered)
        Fail(kChanged);
    mCoveredBytes += old;
}

void InPlaceWriter::Close()
{
    if (!IsOpen())
        return;
    // The new text goes to the disk while the file still holds every old byte beyond
    // it, so a failure up to the cut can still put the old file back.
    QString error = SyncToDisk(mHandle);
    if (!error.isEmpty())
        Fail(error);
    CheckSize();
    if (const int cutError = Truncate(mHandle, Written()))
        Fail(SystemReason(cutError));
    error = SyncToDisk(mHandle);
    // Another program may have written between the size check and now; one byte more
    // than the text shows a file longer than it.
    QByteArray onDisk;
    if (error.isEmpty())
        error = ReadAt(mHandle, Written() + 1, 0, onDisk);
    const bool changedMeanwhile = error.isEmpty() && onDisk != mWritten;
    if (changedMeanwhile)
        error = kChanged;
    if (!error.isEmpty()) {
        // Past the cut the old file is not put back: the old bytes beyond the new text are
        // gone, and another program's bytes may be in the file. The old text is still there
        // only when the new text is the same and nobody else has changed the file.
        CloseHandle();
        const bool oldTextKept = !changedMeanwhile && mOldSize == Written() && mCoveredBytes == mWritten;
        throw IOException(Message(error) + (oldTextKept ? QString() : kNotRestored));
    }
    error = CloseHandle();
    if (!error.isEmpty())
        throw IOException(Message(error));
}

QString InPlaceWriter::Message(const QString &reason) const
{
    return QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), reason);
}

void InPlaceWriter::Fail(const QString &reason)
{
    QString message = Message(reason);
    if (!Restore())
        message += kNotRestored;
    throw IOException(message);
}

// Puts the old bytes back (see PutBackOldBytes) and closes the file; true when the file
// holds its old text again, or never lost it. A close that fails leaves that text as it is.
bool InPlaceWriter::Restore()
{
    const bool restored = PutBackOldBytes();
    CloseHandle();
    return restored;
}

// Writes the overwritten old bytes back and cuts off what the new text added past the
// old end. The file is never made longer: from a file that another program shortened
// meanwhile, only the old bytes within its new length go back. Nothing is written or cut
// when another program has changed any byte of this writer's text that the file still
// holds: the file is then left as it is, and the result is false.
bool InPlaceWriter::PutBackOldBytes()
{
    // Nothing written, nothing lost.
    if (mWritten.isEmpty())
        return true;
    struct stat status;
    if (::fstat(mHandle, &status) != 0)
        return false;
    const qint64 ours = std::min(Written(), qint64(status.st_size));
    QByteArray current;
    if (!ReadAt(mHandle, ours, 0, current).isEmpty() || current != mWritten.left(ours))
        return false;
    // Only what was written over: a size limit may refuse writes past it.
    const qint64 changed = std::min(ours, qint64(mCoveredBytes.size()));
    qint64 done = 0;
    if (!WriteAt(mHandle, mCoveredBytes.constData(), changed, 0, done).isEmpty())
        return false;
    if (Written() > mOldSize && status.st_size > mOldSize && Truncate(mHandle, mOldSize) != 0)
        return false;
    // The old text is back in the file even when this sync fails; only its way to the
    // disk is in doubt, and the message already reports a failed save.
    SyncToDisk(mHandle);
    return true;
}

// Closes the file; the system's reason when that failed, an empty text otherwise.
QString InPlaceWriter::CloseHandle()
{
    // The descriptor is released even when close() is interrupted, so it is not closed again.
    if (::close(std::exchange(mHandle, -1)) != 0 && errno != EINTR)
        return SystemReason(errno);
    return QString();
}

#else

// Only Unix systems say whether a folder takes new files: no file is written in place.
std::unique_ptr<InPlaceWriter> InPlaceWriter::Open(const FolderItem &)
{
    return nullptr;
}

InPlaceWriter::~InPlaceWriter() = default;

bool InPlaceWriter::IsOpen() const
{
    return false;
}

void InPlaceWriter::Write(const QByteArray &) { }

void InPlaceWriter::Close() { }

#endif
