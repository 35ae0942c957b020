#include "desktop/widgets/DesktopTextArea.h"

#include "desktop/widgets/TextAreaLayout.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

namespace {

// True when `event` types into the text: a printable character or a new line. Keys held
// with Ctrl or Meta are shortcuts (Ctrl+Alt is AltGr on Windows, which types).
bool TypesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier))
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return true;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool HoldsText(const QMimeData *source)
{
    return source && !source->text().isEmpty();
}

} // namespace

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

void DesktopTextArea::SetTextInputHandler(TextInputHandler handler)
{
    mTextInput = std::move(handler);
}

void DesktopTextArea::TextComingIn()
{
    if (mTextInput && !isReadOnly())
        mTextInput(this);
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
    if (TypesText(event))
        TextComingIn();
    QPlainTextEdit::keyPressEvent(event);
}

void DesktopTextArea::inputMethodEvent(QInputMethodEvent *event)
{
    // Text being composed shows in the area too, before it is committed.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        TextComingIn();
    QPlainTextEdit::inputMethodEvent(event);
}

void DesktopTextArea::dropEvent(QDropEvent *event)
{
    // Before Qt works out where the drop goes in the text.
    if (mTextInput && HoldsText(event->mimeData()) && canInsertFromMimeData(event->mimeData()))
        TextComingIn();
    QPlainTextEdit::dropEvent(event);
}

// Every paste comes here: the shortcut, the Edit menu, the context menu, a drop.
void DesktopTextArea::insertFromMimeData(const QMimeData *source)
{
    // The handler first: a large paste into an area without one is not read twice.
    if (mTextInput && HoldsText(source))
        TextComingIn();
    QPlainTextEdit::insertFromMimeData(source);
}
