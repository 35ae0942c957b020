/*
 * Gives the plain-text file type, built once on first use and shared afterwards.
 */
#include "app/FileTypeGroup1.h"

const FileType &FileTypeGroup1::Text()
{
    static const FileType text(QStringLiteral("Text"), {QStringLiteral(".txt")}, QStringLiteral("text/plain"));
    return text;
}
