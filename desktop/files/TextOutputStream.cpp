#include "desktop/files/TextOutputStream.h"

#include "desktop/files/IOException.h"
#include "desktop/files/SyncToDisk.h"

#include <QFileInfo>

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
    if (!stream->mDevice.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        stream->mInPlace = InPlaceWriter::Open(file);
        if (!stream->mInPlace)
            throw IOException(
                QStringLiteral("Could not create %1: %2").arg(file.NativePath(), stream->mDevice.errorString()));
    }
    return stream;
}

TextOutputStream::TextOutputStream(const FolderItem &file)
    : mFile(file)
    , mDevice(file.Path())
{ }

TextOutputStream::~TextOutputStream()
{
    // Not closed means not finished: drop the temporary file, keep the old one. Written
    // in place, mInPlace puts the old bytes back itself.
    if (mDevice.isOpen())
        Discard();
}

void TextOutputStream::Write(const QString &text)
{
    // A failed write in place closes the writer, as Fail() closes the stream.
    if (mClosed || (mInPlace && !mInPlace->IsOpen()))
        throw IOException(QStringLiteral("Could not write %1: the stream is closed").arg(mFile.NativePath()));
    const QByteArray bytes = text.toUtf8();
    if (mInPlace) {
        mInPlace->Write(bytes);
        return;
    }
    qint64 written = 0;
    // A write that stops short (a full disk, a size limit) is tried again for the rest,
    // which then fails with the system's reason.
    while (written < bytes.size()) {
        const qint64 result = mDevice.write(bytes.constData() + written, bytes.size() - written);
        if (result <= 0)
            Fail(mDevice.errorString());
        written += result;
    }
}

void TextOutputStream::Close()
{
    if (mClosed)
        return;
    mClosed = true;
    if (mInPlace) {
        mInPlace->Close();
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

void TextOutputStream::Fail(const QString &reason)
{
    mClosed = true;
    Discard();
    throw IOException(QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), reason));
}

void TextOutputStream::Discard()
{
    // A cancelled commit removes the temporary file and leaves the target alone.
    mDevice.cancelWriting();
    mDevice.commit();
}
