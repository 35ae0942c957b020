#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Keeps a test that must not block on a FIFO from hanging: once the grace period is over
// and the test still runs, the guard keeps opening the FIFO's write end and closing it
// again, which lets every reader stuck in open() go on to an empty read. The test can then
// fail instead.
class FifoHangGuard
{
public:
    explicit FifoHangGuard(const QString &fifoPath, std::chrono::milliseconds grace = std::chrono::seconds(3))
        : mPath(QFile::encodeName(fifoPath))
        , mWatch([this, grace] { Watch(grace); })
    { }

    ~FifoHangGuard() { Finish(); }

    // Ends the watch; true when a reader was stuck in open() and the guard let it go.
    bool Finish()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mFinished = true;
        }
        mWake.notify_one();
        if (mWatch.joinable())
            mWatch.join();
        return mReleasedReader;
    }

private:
    void Watch(std::chrono::milliseconds grace)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mWake.wait_for(lock, grace, [this] { return mFinished; }))
            return;
        // Without a reader, a non-blocking open for writing fails.
        while (!mWake.wait_for(lock, std::chrono::milliseconds(50), [this] { return mFinished; })) {
            const int fd = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                mReleasedReader = true;
                ::close(fd);
            }
        }
    }

    QByteArray mPath;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mFinished = false;
    bool mReleasedReader = false;
    std::thread mWatch;
};
