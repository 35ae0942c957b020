#pragma once

#include "desktop/files/FileType.h"

// The program's file types.
class FileTypeGroup1
{
public:
    // Plain text, ".txt": the tags file.
    static const FileType &Text();
};
