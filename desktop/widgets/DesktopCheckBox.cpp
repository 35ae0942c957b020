/*
 * Maps a bool onto the check state; a partially checked box reads as false.
 */
#include "desktop/widgets/DesktopCheckBox.h"

DesktopCheckBox::DesktopCheckBox(QWidget *parent)
    : QCheckBox(parent)
{ }

bool DesktopCheckBox::Value() const
{
    return checkState() == Qt::Checked;
}

void DesktopCheckBox::SetValue(bool value)
{
    setCheckState(value ? Qt::Checked : Qt::Unchecked);
}
