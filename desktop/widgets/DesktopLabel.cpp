#include "desktop/widgets/DesktopLabel.h"

#include <QMouseEvent>

DesktopLabel::DesktopLabel(QWidget *parent)
    : QLabel(parent)
{
}

ColorGroup DesktopLabel::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void DesktopLabel::SetTextColor(const ColorGroup &color)
{
    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setColor(group, QPalette::WindowText, color.ToColor());
    setPalette(colors);
}

void DesktopLabel::SetMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

void DesktopLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (mMouseDown && mMouseDown(this, at.x(), at.y())) {
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
