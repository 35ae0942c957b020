#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QPlainTextEdit>

#include <functional>

// A multi-line plain-text input; toPlainText() / setPlainText() are Qt's.
class DesktopTextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Answers a mouse press at (x, y) in the area; true consumes the press, false lets the
    // area handle it as usual (place the cursor, start a selection).
    using MouseDownHandler = std::function<bool(DesktopTextArea *sender, int x, int y)>;

    explicit DesktopTextArea(QWidget *parent = nullptr);

    // The colour of the whole text.
    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);
    ColorGroup BackgroundColor() const;
    void SetBackgroundColor(const ColorGroup &color);

    void SetMouseDownHandler(MouseDownHandler handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MouseDownHandler mMouseDown;
};
