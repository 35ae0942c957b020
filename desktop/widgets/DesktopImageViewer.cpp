/*
 * Keeps its own copy of the pixmap for Image. Mouse presses go to an optional handler first, and
 * QLabel gets only the ones the handler does not consume.
 */
#include "desktop/widgets/DesktopImageViewer.h"

#include <QMouseEvent>

DesktopImageViewer::DesktopImageViewer(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

QPixmap DesktopImageViewer::Image() const
{
    return mImage;
}

void DesktopImageViewer::SetImage(const QPixmap &image)
{
    mImage = image;
    // mImage keeps even a null pixmap, so Image() returns what was last set.
    if (image.isNull())
        clear();
    else
        setPixmap(image);
}

void DesktopImageViewer::SetMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

void DesktopImageViewer::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // With no handler, or one that returns false, the press falls through to QLabel's own
    // handling.
    if (mMouseDown && mMouseDown(this, at.x(), at.y())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
