#include "tests/support/FileSizeCap.h"

#include <csignal>

FileSizeCap::FileSizeCap(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &mSaved);
    mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = mSaved;
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
}

FileSizeCap::~FileSizeCap()
{
    setrlimit(RLIMIT_FSIZE, &mSaved);
    std::signal(SIGXFSZ, mOldHandler);
}
