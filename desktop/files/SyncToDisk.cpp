/*
 * Calls fsync again when a signal interrupts it; off Unix it reports success without syncing
 * anything.
 */
#include "desktop/files/SyncToDisk.h"

#include "desktop/files/SystemReason.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>

QString SyncToDisk(int handle)
{
    while (::fsync(handle) != 0) {
        if (errno != EINTR)
            return SystemReason(errno);
    }
    return QString();
}
#else
QString SyncToDisk(int)
{
    return QString();
}
#endif
