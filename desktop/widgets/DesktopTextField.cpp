#include "desktop/widgets/DesktopTextField.h"

namespace {

void SetRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette colors = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setColor(group, role, color);
    widget->setPalette(colors);
}

} // namespace

DesktopTextField::DesktopTextField(QWidget *parent)
    : QLineEdit(parent)
{
}

ColorGroup DesktopTextField::TextColor() const
{
    return palette().color(QPalette::Text);
}

void DesktopTextField::SetTextColor(const ColorGroup &color)
{
    SetRole(this, QPalette::Text, color.ToColor());
}

ColorGroup DesktopTextField::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void DesktopTextField::SetBackgroundColor(const ColorGroup &color)
{
    SetRole(this, QPalette::Base, color.ToColor());
}
