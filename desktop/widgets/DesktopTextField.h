#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QLineEdit>

// A single-line text input; text(), placeholderText() (the hint) etc. are Qt's.
class DesktopTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit DesktopTextField(QWidget *parent = nullptr);

    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);
    ColorGroup BackgroundColor() const;
    void SetBackgroundColor(const ColorGroup &color);
};
