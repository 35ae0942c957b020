#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box that shows one text with an OK button.
class MessageBox
{
public:
    // Receives the text in place of the modal box (tests only).
    using TestHandler = std::function<void(const QString &text)>;

    // Shows `text` over `parent`, or over the active window when none is given, and waits.
    static void Show(const QString &text, QWidget *parent = nullptr);

    // Installs (or, with an empty handler, removes) the test handler.
    static void SetTestHandler(TestHandler handler);
};
