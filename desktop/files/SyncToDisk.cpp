#include "desktop/files/SyncToDisk.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString SyncToDisk(int handle)
{
    while (::fsync(handle) != 0) {
        if (errno != EINTR)
            return QString::fromLocal8Bit(std::strerror(errno));
    }
    return QString();
}
#else
QString SyncToDisk(int)
{
    return QString();
}
#endif
