/*
 * A function-local static keeps one cached picture for the run, created on the first call.
 */
#include "ui/about/DonatePayPal.h"

#include "ui/about/CachedAppPicture.h"

#include <QCoreApplication>

QPixmap DonatePayPal()
{
    static CachedAppPicture pic(QCoreApplication::applicationDirPath(), QStringLiteral("DonatePayPal.png"));
    return pic.Picture();
}
