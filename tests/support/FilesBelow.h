#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file and folder below `folder`, hidden ones too, as sorted relative paths: what a
// test checks to see that nothing was left behind.
inline QStringList FilesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}
