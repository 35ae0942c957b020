#include "desktop/widgets/DesktopTextField.h"

#include "desktop/text/SingleLineText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

DesktopTextField::DesktopTextField(QWidget *parent)
    : QLineEdit(parent)
{ }

ColorGroup DesktopTextField::TextColor() const
{
    return palette().color(QPalette::Text);
}

void DesktopTextField::SetTextColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Text, color);
}

ColorGroup DesktopTextField::BackgroundColor() const
{
    return palette().color(QPalette::Base);
}

void DesktopTextField::SetBackgroundColor(const ColorGroup &color)
{
    SetPaletteColor(this, QPalette::Base, color);
}

void DesktopTextField::setText(const QString &text)
{
    QLineEdit::setText(SingleLineText(text));
}

void DesktopTextField::insert(const QString &text)
{
    QLineEdit::insert(SingleLineText(text));
}

void DesktopTextField::paste()
{
    if (!PasteAsOneLine(QGuiApplication::clipboard()->text()))
        QLineEdit::paste();
}

void DesktopTextField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection, as in Qt's own line edit. It is a paste
        // key only in the X11 keyboard scheme and its kin (KDE, GNOME, CDE), the schemes
        // in which Qt pastes the selection with it.
        const bool selection
            = event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (PasteAsOneLine(
                QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard))) {
            event->accept();
            return;
        }
    }
    // A key's text that begins with a control character (Return's, Backspace's ...) is
    // never typed; any other may be, the line and paragraph separators too.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).category() != QChar::Other_Control) {
        const QString oneLine = SingleLineText(typed);
        if (oneLine != typed) {
            QKeyEvent oneLineEvent(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                                   event->nativeVirtualKey(), event->nativeModifiers(), oneLine,
                                   event->isAutoRepeat(), static_cast<quint16>(event->count()), event->device());
            oneLineEvent.setTimestamp(event->timestamp());
            QLineEdit::keyPressEvent(&oneLineEvent);
            event->setAccepted(oneLineEvent.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void DesktopTextField::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    const QString oneLine = SingleLineText(committed);
    if (oneLine == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The commit goes in where Qt puts it: at the selection's start or the cursor, moved
    // by the replacement start. Dropped characters shorten it, so a cursor or selection
    // that the input method placed after it moves back with its end.
    const int base = hasSelectedText() ? selectionStart() : cursorPosition();
    const int start = qMax(0, base + event->replacementStart());
    const int oldEnd = start + int(committed.size());
    const int newEnd = start + int(oneLine.size());
    const auto moved = [&](int at) { return at >= oldEnd ? at - oldEnd + newEnd : qMin(at, newEnd); };
    QList<QInputMethodEvent::Attribute> attributes = event->attributes();
    for (QInputMethodEvent::Attribute &attribute : attributes) {
        if (attribute.type != QInputMethodEvent::Selection)
            continue;
        const int from = moved(attribute.start);
        const int to = moved(attribute.start + attribute.length);
        attribute.start = from;
        attribute.length = to - from;
    }
    // The preedit text is only shown, never stored: it stays as the input method sent it.
    QInputMethodEvent oneLineEvent(event->preeditString(), attributes);
    oneLineEvent.setCommitString(oneLine, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&oneLineEvent);
    event->setAccepted(oneLineEvent.isAccepted());
}

void DesktopTextField::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        // As in Qt's own middle-click paste, the text goes in at the cursor, not over a selection.
        deselect();
        if (PasteAsOneLine(clipboard->text(QClipboard::Selection))) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void DesktopTextField::dropEvent(QDropEvent *event)
{
    const QString dropped = event->mimeData()->text();
    const QString oneLine = SingleLineText(dropped);
    if (oneLine == dropped) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Qt's drop, given the text as one line.
    QMimeData data;
    data.setText(oneLine);
    QDropEvent drop(event->position(), event->possibleActions(), &data, event->buttons(), event->modifiers(),
                    event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void DesktopTextField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // Qt's Paste item calls QLineEdit::paste, which keeps line breaks; it is known by
    // Qt's own (translated) text, before the shortcut.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteText) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, &DesktopTextField::paste);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// False, doing nothing, when `pasted` is one line already, so that Qt's own paste runs.
bool DesktopTextField::PasteAsOneLine(const QString &pasted)
{
    const QString oneLine = SingleLineText(pasted);
    if (oneLine == pasted)
        return false;
    EndUndoStep();
    QLineEdit::insert(oneLine);
    EndUndoStep();
    return true;
}

// Qt's paste is an undo step of its own, apart from typing before and after it. Qt ends
// a step whenever the cursor moves, and replacing a selection starts a new one.
void DesktopTextField::EndUndoStep()
{
    if (hasSelectedText() || text().isEmpty())
        return;
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}
