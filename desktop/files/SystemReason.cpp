/*
 * Turns strerror's text, in the locale's encoding, into a QString.
 */
#include "desktop/files/SystemReason.h"

#include <cstring>

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
