#include "desktop/files/TextOutputStream.h"

#include "desktop/files/IOException.h"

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
    if (!stream->mDevice.open(QIODevice::WriteOnly))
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
    if (!mClosed && mDevice.isOpen())
        mDevice.cancelWriting();
}

void TextOutputStream::Write(const QString &text)
{
    if (mClosed)
        throw IOException(QStringLiteral("Could not write %1: the stream is closed").arg(mFile.NativePath()));
    const QByteArray bytes = text.toUtf8();
    if (mDevice.write(bytes) != bytes.size())
        throw IOException(QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), mDevice.errorString()));
}

void TextOutputStream::Close()
{
    if (mClosed)
        return;
    mClosed = true;
    if (!mDevice.commit())
        throw IOException(QStringLiteral("Could not write %1: %2").arg(mFile.NativePath(), mDevice.errorString()));
}
