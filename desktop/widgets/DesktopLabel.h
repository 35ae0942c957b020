#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QLabel>

#include <functional>

// A static text; text() / setText() are Qt's.
class DesktopLabel : public QLabel
{
    Q_OBJECT
public:
    // Answers a mouse press at (x, y) in the label; true consumes the press.
    using MouseDownHandler = std::function<bool(DesktopLabel *sender, int x, int y)>;

    explicit DesktopLabel(QWidget *parent = nullptr);

    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);

    void SetMouseDownHandler(MouseDownHandler handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    MouseDownHandler mMouseDown;
};
