/*
 * Relays Qt's clicked() as Pressed and stores a background and a caption colour as QColor. Each
 * setter rewrites the palette through UpdatePalette, so SetBackgroundColor and
 * SetHasBackgroundColor can be called in either order.
 */
#include "desktop/widgets/DesktopBevelButton.h"

DesktopBevelButton::DesktopBevelButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &DesktopBevelButton::Pressed);
}

ColorGroup DesktopBevelButton::BackgroundColor() const
{
    return mBackground;
}

void DesktopBevelButton::SetBackgroundColor(const ColorGroup &color)
{
    mBackground = color.ToColor();
    UpdatePalette();
}

void DesktopBevelButton::SetHasBackgroundColor(bool has)
{
    mHasBackgroundColor = has;
    UpdatePalette();
}

ColorGroup DesktopBevelButton::TextColor() const
{
    return mText;
}

void DesktopBevelButton::SetTextColor(const ColorGroup &color)
{
    mText = color.ToColor();
    UpdatePalette();
}

void DesktopBevelButton::UpdatePalette()
{
    QPalette colors = palette();
    // Only the Active and Inactive groups change, so a disabled button keeps the palette's
    // Disabled colours. With no background colour, the face goes back to a default QPalette's
    // Button colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::ButtonText, mText);
        colors.setColor(group, QPalette::Button,
                        mHasBackgroundColor ? mBackground : QPalette().color(group, QPalette::Button));
    }
    setPalette(colors);
}
