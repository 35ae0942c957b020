#include "desktop/files/TextInputStream.h"

#include "desktop/files/IOException.h"

#include <QStringDecoder>

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem &file)
{
    if (file.IsEmpty())
        throw IOException(QStringLiteral("Could not open the file: no file was given"));
    std::unique_ptr<TextInputStream> stream(new TextInputStream(file));
    if (file.IsFolder())
        throw IOException(QStringLiteral("Could not open %1: it is a folder").arg(file.NativePath()));
    if (!stream->mDevice.open(QIODevice::ReadOnly))
        throw IOException(
            QStringLiteral("Could not open %1: %2").arg(file.NativePath(), stream->mDevice.errorString()));
    return stream;
}

TextInputStream::TextInputStream(const FolderItem &file)
    : mFile(file)
    , mDevice(file.Path())
{ }

TextInputStream::~TextInputStream() = default;

QString TextInputStream::ReadAll()
{
    if (!mDevice.isOpen())
        throw IOException(QStringLiteral("Could not read %1: the stream is closed").arg(mFile.NativePath()));
    const QByteArray bytes = mDevice.readAll();
    if (mDevice.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Could not read %1: %2").arg(mFile.NativePath(), mDevice.errorString()));
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder(bytes);
}

void TextInputStream::Close()
{
    mDevice.close();
}
