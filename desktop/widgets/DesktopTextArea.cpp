#include "desktop/widgets/DesktopTextArea.h"

#include "desktop/widgets/TextAreaLayout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

DesktopTextArea::DesktopTextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Lines break at word boundaries, and inside a word only where it is wider than the
    // line. Qt lays out a run that cannot break in time quadratic in its length that way,
    // so while the text has a long one, lines break anywhere. The layout reports a change
    // of mode before it lays out the text that made it.
    auto *doc = new QTextDocument(this);
    auto *layout = new TextAreaLayout(doc, LongestRunWrappedAtWords);
    doc->setDocumentLayout(layout);
    setDocument(doc);
    connect(layout, &TextAreaLayout::HasLongRunChanged, this, &DesktopTextArea::SetBreaksAnywhere);
}

void DesktopTextArea::SetBreaksAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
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
