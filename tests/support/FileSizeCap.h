#pragma once

#include <QString>

#include <sys/resource.h>

// Caps the size of files this process writes while it lives, so a write past the cap
// fails with EFBIG as one on a full disk fails with ENOSPC; the signal that would end
// the process instead is ignored meanwhile.
class FileSizeCap
{
public:
    explicit FileSizeCap(rlim_t bytes);
    ~FileSizeCap();

    FileSizeCap(const FileSizeCap &) = delete;
    FileSizeCap &operator=(const FileSizeCap &) = delete;

    // The reason a write past the cap gives: the system's own text for EFBIG, in the
    // language of the process's locale.
    static QString ErrorText();

private:
    rlimit mSaved{};
    void (*mOldHandler)(int) = nullptr;
};
