#pragma once

#include <QColor>
#include <QMetaType>
#include <QPalette>

class QWidget;

// A colour as the program's settings give it: one 32-bit value, RRGGBB in the low 24 bits
// and a transparency byte above them (0 opaque, 255 fully transparent).
class ColorGroup
{
public:
    ColorGroup() = default; // opaque black
    explicit ColorGroup(quint32 value);
    ColorGroup(const QColor &color);

    QColor ToColor() const { return mColor; }
    operator QColor() const { return mColor; }
    // RRGGBB without the transparency byte.
    quint32 RGB() const;

    bool operator==(const ColorGroup &other) const { return mColor == other.mColor; }
    bool operator!=(const ColorGroup &other) const { return !(*this == other); }

private:
    QColor mColor = QColor(0, 0, 0);
};

Q_DECLARE_METATYPE(ColorGroup)

// Gives `widget` one colour for `role` in every state (active, inactive, disabled).
void SetPaletteColor(QWidget *widget, QPalette::ColorRole role, const ColorGroup &color);
