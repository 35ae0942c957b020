/*
 * Caps file writes by lowering the soft RLIMIT_FSIZE while the object lives. The destructor puts
 * back the saved limit, then the old SIGXFSZ handler. Any failing system call ends the process
 * through qFatal.
 */
#include "tests/support/FileSizeCap.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>

FileSizeCap::FileSizeCap(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &mSaved) != 0)
        qFatal("getrlimit: %s", std::strerror(errno));
    mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (mOldHandler == SIG_ERR)
        qFatal("signal(SIGXFSZ): %s", std::strerror(errno));
    rlimit capped = mSaved;
    // Only the soft limit drops, and the hard limit stays as it was, so the destructor is allowed
    // to raise the soft limit back.
    capped.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &capped) != 0)
        qFatal("setrlimit: %s", std::strerror(errno));
}

FileSizeCap::~FileSizeCap()
{
    if (setrlimit(RLIMIT_FSIZE, &mSaved) != 0)
        qFatal("setrlimit: %s", std::strerror(errno));
    std::signal(SIGXFSZ, mOldHandler);
}

QString FileSizeCap::ErrorText()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
