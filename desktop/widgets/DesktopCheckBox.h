#pragma once

#include <QCheckBox>

// A check box; its caption is Qt's text().
class DesktopCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit DesktopCheckBox(QWidget *parent = nullptr);

    // Ticked.
    bool Value() const;
    void SetValue(bool value);
};
