#pragma once

#include "desktop/widgets/ColorGroup.h"

#include <QPlainTextEdit>

#include <functional>

// A multi-line plain-text input; toPlainText() is Qt's. Lines wrap at word boundaries,
// and inside a word only where it is wider than the line; while the text has a run
// longer than LongestRunWrappedAtWords that no line can break inside, lines break
// anywhere instead, which Qt lays out in linear time. The mode follows every change
// to the text, whichever way it comes (setPlainText, the "plainText" property, typing,
// pasting, undo).
class DesktopTextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Answers a mouse press at (x, y) in the area; true consumes the press, false lets the
    // area handle it as usual (place the cursor, start a selection).
    using MouseDownHandler = std::function<bool(DesktopTextArea *sender, int x, int y)>;
    // Runs just before text the user puts in reaches the area, whichever way it comes:
    // typed, pasted (shortcut, Edit menu, context menu), dropped or committed by an input
    // method. It may change the area's text; the input then goes in at the cursor.
    using TextInputHandler = std::function<void(DesktopTextArea *sender)>;

    // Longer than any line the area can show, and short enough that Qt lays out runs
    // of this length at word boundaries without a delay worth noticing.
    static constexpr int LongestRunWrappedAtWords = 1000;

    explicit DesktopTextArea(QWidget *parent = nullptr);

    // The colour of the whole text.
    ColorGroup TextColor() const;
    void SetTextColor(const ColorGroup &color);
    ColorGroup BackgroundColor() const;
    void SetBackgroundColor(const ColorGroup &color);

    void SetMouseDownHandler(MouseDownHandler handler);
    void SetTextInputHandler(TextInputHandler handler);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void SetBreaksAnywhere(bool anywhere);
    void TextComingIn();

    MouseDownHandler mMouseDown;
    TextInputHandler mTextInput;
};
