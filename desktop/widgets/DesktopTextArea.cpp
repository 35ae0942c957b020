#include "desktop/widgets/DesktopTextArea.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace {

// Longer than any line the area can show, and short enough that laying it out
// at word boundaries costs nothing worth noticing.
constexpr int LongestRunWrappedAtWords = 1000;

bool HasLongUnbrokenRun(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.length() <= LongestRunWrappedAtWords)
            continue;
        int run = 0;
        for (const QChar c : block.text()) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > LongestRunWrappedAtWords)
                return true;
        }
    }
    return false;
}

} // namespace

DesktopTextArea::DesktopTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Qt lays out a run with no break opportunity in quadratic time when it wraps at
    // word boundaries. Such a run can never wrap at a word boundary anyway, so while
    // the text has one, lines break anywhere; the mode is chosen before the new
    // text is laid out.
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        const QTextOption::WrapMode mode
            = HasLongUnbrokenRun(document()) ? QTextOption::WrapAnywhere : QTextOption::WordWrap;
        if (wordWrapMode() != mode)
            setWordWrapMode(mode);
    });
}

ColorGroup DesktopTextArea::TextColor() const
{
    return palette().color(QPalette::Text);
}

void DesktopTextArea::SetTextColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Text, color);
}

ColorGroup DesktopTextArea::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void DesktopTextArea::SetBackgroundColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Base, color);
}

void DesktopTextArea::SetMouseDownHandler(MouseDownHandler handler)
{
    mMouseDown = std::move(handler);
}

void DesktopTextArea::mousePressEvent(QMouseEvent *event)
{
    // Presses arrive in viewport coordinates; the handler gets the area's own.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    if (mMouseDown && mMouseDown(this, at.x(), at.y())) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void DesktopTextArea::keyPressEvent(QKeyEvent *event)
{
    // Without tabs allowed, Tab only ever moves the focus: when there is nowhere else to go,
    // Qt would otherwise type it into the text.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tabKey && tabChangesFocus() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
