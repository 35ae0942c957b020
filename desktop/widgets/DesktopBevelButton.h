#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QPushButton>

// A push button with its own background and caption colours; the caption is Qt's text().
class DesktopBevelButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DesktopBevelButton(QWidget *parent = nullptr);

    ColorGroup BackgroundColor() const;
    void SetBackgroundColor(const ColorGroup &color);
    // Whether BackgroundColor is painted; off shows the platform's button face.
    bool HasBackgroundColor() const { return mHasBackgroundColor; }
    void SetHasBackgroundColor(bool has);
    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);

signals:
    void Pressed();

private:
    void UpdatePalette();

    QColor mBackground = Qt::white;
    QColor mText = Qt::black;
    bool mHasBackgroundColor = false;
};
