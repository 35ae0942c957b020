#pragma once

#include <QPixmap>
#include <QString>

// A picture file shipped with the program, opened when it is first asked for and kept for the
// rest of the run once it has loaded. A load that yields nothing is not remembered, so the next
// call tries the file again.
class CachedAppPicture
{
public:
    CachedAppPicture(const QString &folder, const QString &fileName);

    // The cached picture (a shared copy of one pixmap), or a null pixmap when the file is
    // missing or unreadable.
    QPixmap Picture();

private:
    QString mPath;
    QPixmap mPicture;
};
