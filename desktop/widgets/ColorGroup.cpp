/*
 * Converts between the settings' packed colour number and QColor, and gives a widget one colour in
 * all three palette groups.
 */
#include "desktop/widgets/ColorGroup.h"

#include <QWidget>

// 0x40FF8000 gives red 255, green 128, blue 0 and alpha 191.
ColorGroup::ColorGroup(quint32 value)
    : mColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF), 255 - int((value >> 24) & 0xFF))
{ }

ColorGroup::ColorGroup(const QColor &color)
    : mColor(color)
{ }

quint32 ColorGroup::RGB() const
{
    return mColor.rgb() & 0xFFFFFFu;
}

void SetPaletteColor(QWidget *widget, QPalette::ColorRole role, const ColorGroup &color)
{
    QPalette colors = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colors.setColor(group, role, color.ToColor());
    widget->setPalette(colors);
}
