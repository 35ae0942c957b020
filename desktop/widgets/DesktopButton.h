#pragma once

#include <QPushButton>

// A platform push button; the caption is Qt's text(), Default is Qt's setDefault().
class DesktopButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DesktopButton(QWidget *parent = nullptr);

    // A cancel button is pressed by the Escape key in its window.
    bool Cancel() const { return mCancel; }
    void SetCancel(bool cancel);

signals:
    void Pressed();

private:
    bool mCancel = false;
};
