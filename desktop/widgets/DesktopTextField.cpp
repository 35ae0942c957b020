#include "desktop/widgets/DesktopTextField.h"

DesktopTextField::DesktopTextField(QWidget *parent)
    : QLineEdit(parent)
{ }

ColorGroup DesktopTextField::TextColor() const
{
    return palette().color(QPalette::Text);
}

void DesktopTextField::SetTextColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Text, color);
}

ColorGroup DesktopTextField::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void DesktopTextField::SetBackgroundColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Base, color);
}
