/*
 * Reads and sets its text colour through the WindowText palette role. Mouse presses go to an
 * optional handler first, and only unconsumed ones reach QLabel.
 */
#include "desktop/widgets/DesktopLabel.h"

#include <QMouseEvent>

DesktopLabel::DesktopLabel(QWidget *parent)
    : QLabel(parent)
{ }

ColorGroup DesktopLabel::TextColor() const
{
    // The colour comes from the palette's current colour group, so it can differ between an active
    // and an inactive window.
    return palette().color(QPalette::WindowText);
}

void DesktopLabel::SetTextColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::WindowText, color);
}

void DesktopLabel::SetMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

void DesktopLabel::mousePressEvent(QMouseEvent *event)
{
    // The position is in the label's own coordinates, truncated to whole pixels.
    const QPoint at = event->position().toPoint();
    if (mMouseDown && mMouseDown(this, at.x(), at.y())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
