/*
 * Scales a picture onto a transparent canvas of the requested size by drawing the whole source
 * rectangle into the whole target rectangle, with smooth filtering.
 */
#include "ui/about/PictureFit.h"

#include <QPainter>

QImage FitPicture(const QImage &source, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(fitted.size())), source,
                      QRectF(QPointF(0, 0), QSizeF(source.size())));
    return fitted;
}
