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
    // Runs after an edit of the user's has replaced the example text.
    using ExampleReplacedHandler = std::function<void(DesktopTextArea *sender)>;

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

    // Text that stands in for the user's own until the user edits it. While the area's text
    // equals `text` (letter case ignored), the first edit of the user's that changes it
    // leaves only what that edit put in (nothing, for a deletion), with an empty undo
    // history, and then `replaced` runs. An edit of the user's is whatever Qt does with the
    // user's keys, input method, mouse and drops in this area, a command of its context
    // menu, or what RunUserEdit runs; text set in code never counts.
    void SetExampleText(const QString &text, ExampleReplacedHandler replaced);
    // True while the area's text equals the example text, letter case ignored.
    bool HoldsExampleText() const;
    // Runs `edit`, a command on this area that the user gave elsewhere (an Edit menu), as
    // an edit of the user's.
    void RunUserEdit(const std::function<void()> &edit);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class UserEdit;

    void SetBreaksAnywhere(bool anywhere);
    void BeginUserEdit();
    void NoteChange(int position, int removed, int added);
    void ClearExampleFirst();
    void EndUserEdit();

    MouseDownHandler mMouseDown;
    QString mExampleText;
    ExampleReplacedHandler mExampleReplaced;
    // User edits in progress, nested; only the outermost counts.
    int mUserEditDepth = 0;
    // While the outermost user edit began on the example text: that text, whether the
    // edit has cleared it before putting its own text in, and the span of the text that
    // the edit has put in so far (mAddedFrom < 0: nothing changed yet).
    bool mReplacingExample = false;
    QString mTextBefore;
    bool mExampleCleared = false;
    int mAddedFrom = -1;
    int mAddedTo = -1;
};
