/*
 * Loads the picture lazily: the path is joined once, and Picture reads the file only while no
 * picture is held.
 */
#include "ui/about/CachedAppPicture.h"

#include <QDir>

CachedAppPicture::CachedAppPicture(const QString &folder, const QString &fileName)
    : mPath(QDir(folder).filePath(fileName))
{ }

QPixmap CachedAppPicture::Picture()
{
    if (mPicture.isNull())
        mPicture.load(mPath);
    return mPicture;
}
