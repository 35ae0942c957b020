#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box that shows one text with an OK button, or asks a question with Yes and No.
// The text wraps inside the box, within a long word or path too, so all of it can be read;
// the box is as wide as the text needs, up to half the screen (at most 500 pixels).
class MessageBox
{
public:
    // Receives the text in place of the modal box (tests only).
    using TestHandler = std::function<void(const QString &text)>;

    // Shows `text` over `parent`, or over the active window when none is given, and waits.
    static void Show(const QString &text, QWidget *parent = nullptr);

    // Asks `question` under `title` with Yes and No, No being the default; true for Yes.
    // The test handler does not answer it: tests answer the real box, whose object name
    // is "MessageBox".
    static bool AskYesNo(const QString &title, const QString &question, QWidget *parent = nullptr);

    // Installs (or, with an empty handler, removes) the test handler.
    static void SetTestHandler(TestHandler handler);
};
