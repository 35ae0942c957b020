#include "desktop/files/TextOutputStream.h"

#include "desktop/files/IOException.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const QString kNotRestored = QStringLiteral(" (its old contents could not be put back)");

#ifdef Q_OS_UNIX
// Asks the system to put the file's data on the disk, so a failure there is reported
// before the old file is replaced; an empty text when that worked.
QString SyncToDisk(int handle)
{
    while (::fsync(handle) != 0) {
        if (errno != EINTR)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    return QString();
}

// True when the permissions of `folder` forbid this process to add a file to it.
bool FolderRefusesNewFiles(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}
#else
QString SyncToDisk(int)
{
    return QString();
}

bool FolderRefusesNewFiles(const QString &)
{
    return false;
}
#endif

} // namespace

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem &file)
{
    if (file.IsEmpty())
        throw IOException(QStringLiteral("Could not create the file: no file was given"));
    if (file.IsFolder())
        throw IOException(QStringLiteral("Could not create %1: it is a folder").arg(file.NativePath()));
    // Replacing goes through a rename, which would swap a device or pipe for a plain file.
    if (file.Exists() && !QFileInfo(file.Path()).isFile())
        throw IOException(QStringLiteral("Could not create %1: it is not a regular file").arg(file.NativePath()));
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(file));
    // Unbuffered, so every failed write shows at Write with the system's reason instead
    // of being lost in a flush that QSaveFile::commit() does not check.
    if (!stream->mDevice.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && !stream->OpenInPlace())
        throw IOException(
            QStringLiteral("Could not create %1: %2").arg(file.NativePath(), stream->mDevice.errorString()));
    return stream;
}

TextOutputStream::TextOutputStream(const FolderItem &file)
    : mFile(file)
    , mDevice(file.Path())
{ }

TextOutputStream::~TextOutputStream()
{
    // Not closed means not finished: drop the temporary file, keep the old one.
    if (mDevice.isOpen() || mInPlace.isOpen())
        Discard();
}

// After the temporary file was refused: opens the target itself, when the refusal came
// from the folder's permissions and the target (a link's target, as for a rename) is an
// existing regular file. It is opened without truncating, so nothing changes until Write.
bool TextOutputStream::OpenInPlace()
{
    const QFileInfo target(QFileInfo(mFile.Path()).canonicalFilePath());
    if (target.filePath().isEmpty() || !target.isFile() || !FolderRefusesNewFiles(target.absolutePath()))
        return false;
    mInPlace.setFileName(target.filePath());
    if (!mInPlace.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    mOldSize = mInPlace.size();
    return true;
}

QFileDevice &TextOutputStream::Device()
{
    if (mInPlace.isOpen())
        return mInPlace;
    return mDevice;
}

void TextOutputStream::Write(const QString &text)
{
    if (mClosed)
        throw IOException(QStringLiteral("Could not write %1: the stream is closed").arg(mFile.NativePath()));
    const QByteArray bytes = text.toUtf8();
    if (mInPlace.isOpen())
        SaveCoveredBytes(bytes.size());
    QFileDevice &device = Device();
    qint64 written = 0;
    // A write that stops short (a full disk, a size limit) is tried again for the rest,
    // which then fails with the system's reason.
    while (written < bytes.size()) {
        const qint64 result = device.write(bytes.constData() + written, bytes.size() - written);
        if (result <= 0)
            Fail(device.errorString());
        written += result;
        mWritten += result;
    }
}

// Reads the old bytes that the next `length` bytes of text will overwrite.
void TextOutputStream::SaveCoveredBytes(qint64 length)
{
    const qint64 covered = std::min(length, mOldSize - mWritten);
    if (covered <= 0)
        return;
    if (!mInPlace.seek(mWritten))
        Fail(mInPlace.errorString());
    const QByteArray old = mInPlace.read(covered);
    if (old.size() != covered)
        Fail(mInPlace.errorString());
    mCoveredBytes += old;
    if (!mInPlace.seek(mWritten))
        Fail(mInPlace.errorString());
}

void TextOutputStream::Close()
{
    if (mClosed)
        return;
    mClosed = true;
    if (mInPlace.isOpen()) {
        CloseInPlace();
        return;
    }
    // Each step is checked here: QSaveFile::commit() renames even after some of them fail.
    if (mDevice.error() != QFileDevice::NoError)
        Fail(mDevice.errorString());
    if (!mDevice.flush())
        Fail(mDevice.errorString());
    const QString syncError = SyncToDisk(mDevice.handle());
    if (!syncError.isEmpty())
        Fail(syncError);
    if (!mDevice.commit())
        throw IOException(QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), mDevice.errorString()));
}

void TextOutputStream::CloseInPlace()
{
    // The new text goes to the disk while the file still holds every old byte beyond
    // it, so a failure up to the cut can still put the old file back.
    QString syncError = SyncToDisk(mInPlace.handle());
    if (!syncError.isEmpty())
        Fail(syncError);
    if (mWritten < mOldSize && !mInPlace.resize(mWritten))
        Fail(mInPlace.errorString());
    syncError = SyncToDisk(mInPlace.handle());
    if (!syncError.isEmpty()) {
        // The old tail is cut off already: it cannot be put back.
        mInPlace.close();
        throw IOException(QStringLiteral("Could not write %1: %2%3").arg(mFile.NativePath(), syncError, kNotRestored));
    }
    mInPlace.close();
    if (mInPlace.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), mInPlace.errorString()));
}

void TextOutputStream::Fail(const QString &reason)
{
    mClosed = true;
    const bool inPlace = mInPlace.isOpen();
    const bool restored = !inPlace || RestoreInPlace();
    if (!inPlace)
        Discard();
    QString message = QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), reason);
    if (!restored)
        message += kNotRestored;
    throw IOException(message);
}

void TextOutputStream::Discard()
{
    if (mInPlace.isOpen()) {
        RestoreInPlace();
        return;
    }
    // A cancelled commit removes the temporary file and leaves the target alone.
    mDevice.cancelWriting();
    mDevice.commit();
}

// Writes the overwritten old bytes back and cuts the file to its old length; true when
// every step worked. The file is closed afterwards either way.
bool TextOutputStream::RestoreInPlace()
{
    // Only what was written over: a size limit may refuse writes past it.
    const qint64 changed = std::min<qint64>(mWritten, mCoveredBytes.size());
    bool restored = mInPlace.seek(0);
    qint64 done = 0;
    while (restored && done < changed) {
        const qint64 result = mInPlace.write(mCoveredBytes.constData() + done, changed - done);
        restored = result > 0;
        done += result;
    }
    restored = restored && mInPlace.resize(mOldSize) && SyncToDisk(mInPlace.handle()).isEmpty();
    mInPlace.close();
    return restored;
}
