#include "desktop/files/TextInputStream.h"

#include "desktop/files/IOException.h"
#include "desktop/files/SystemReason.h"

#include <QStringDecoder>

#ifndef Q_OS_UNIX
#include <QFileInfo>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

IOException CannotOpen(const FolderItem &file, const QString &reason)
{
    return IOException(QStringLiteral("Could not open %1: %2").arg(file.NativePath(), reason));
}

const QString kNotARegularFile = QStringLiteral("it is not a regular file");
const QString kAFolder = QStringLiteral("it is a folder");

// UTF-16 when a byte-order mark says so, UTF-8 otherwise.
QStringConverter::Encoding EncodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

} // namespace

std::unique_ptr<TextInputStream> TextInputStream::Open(const FolderItem &file)
{
    if (file.IsEmpty())
        throw IOException(QStringLiteral("Could not open the file: no file was given"));
    std::unique_ptr<TextInputStream> stream(new TextInputStream(file));
    stream->OpenDevice();
    return stream;
}

TextInputStream::TextInputStream(const FolderItem &file)
    : mFile(file)
    , mDevice(file.Path())
{ }

TextInputStream::~TextInputStream() = default;

void TextInputStream::OpenDevice()
{
    // Opening a FIFO waits for a writer, and a device may never end: only regular files,
    // links followed, are read.
#ifdef Q_OS_UNIX
    // Opened without blocking, then checked: what is checked is what gets read.
    const int fd = ::open(QFile::encodeName(mFile.Path()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw CannotOpen(mFile, SystemReason(errno));
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        throw CannotOpen(mFile, SystemReason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw CannotOpen(mFile, S_ISDIR(status.st_mode) ? kAFolder : kNotARegularFile);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        const int error = errno;
        ::close(fd);
        throw CannotOpen(mFile, SystemReason(error));
    }
    if (!mDevice.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw CannotOpen(mFile, mDevice.errorString());
    }
#else
    if (mFile.IsFolder())
        throw CannotOpen(mFile, kAFolder);
    const QFileInfo info(mFile.Path());
    if (info.exists() && !info.isFile())
        throw CannotOpen(mFile, kNotARegularFile);
    if (!mDevice.open(QIODevice::ReadOnly))
        throw CannotOpen(mFile, mDevice.errorString());
#endif
}

QString TextInputStream::ReadAll()
{
    if (!mDevice.isOpen())
        throw IOException(QStringLiteral("Could not read %1: the stream is closed").arg(mFile.NativePath()));
    const QByteArray bytes = mDevice.readAll();
    if (mDevice.error() != QFileDevice::NoError)
        throw IOException(QStringLiteral("Could not read %1: %2").arg(mFile.NativePath(), mDevice.errorString()));
    // The decoder drops the byte-order mark. Stateless, it does not keep a character
    // cut short at the end for more input but turns it into U+FFFD, byte by byte as
    // it does a broken sequence anywhere else.
    QStringDecoder decoder(EncodingOf(bytes), QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

void TextInputStream::Close()
{
    mDevice.close();
}
