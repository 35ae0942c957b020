#include "desktop/widgets/DesktopTextArea.h"

#include "desktop/widgets/TextAreaLayout.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

bool HoldsText(const QMimeData *source)
{
    return source && !source->text().isEmpty();
}

} // namespace

// One event or command of the user's on the area, from its start to its end.
class DesktopTextArea::UserEdit
{
public:
    explicit UserEdit(DesktopTextArea *area)
        : mArea(area->mExampleText.isEmpty() ? nullptr : area)
    {
        if (mArea && mArea->mUserEditDepth++ == 0)
            mArea->BeginUserEdit();
    }
    ~UserEdit()
    {
        // The area may be gone: the event was its deletion.
        if (mArea && --mArea->mUserEditDepth == 0)
            mArea->EndUserEdit();
    }
    UserEdit(const UserEdit &) = delete;
    UserEdit &operator=(const UserEdit &) = delete;

private:
    QPointer<DesktopTextArea> mArea;
};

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
    connect(doc, &QTextDocument::contentsChange, this, &DesktopTextArea::NoteChange);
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

void DesktopTextArea::SetExampleText(const QString &text, ExampleReplacedHandler replaced)
{
    mExampleText = text;
    mExampleReplaced = std::move(replaced);
}

bool DesktopTextArea::HoldsExampleText() const
{
    // The length first: the text of a long document is not built for each event.
    return !mExampleText.isEmpty() && document()->characterCount() - 1 == mExampleText.size()
        && toPlainText().compare(mExampleText, Qt::CaseInsensitive) == 0;
}

void DesktopTextArea::RunUserEdit(const std::function<void()> &edit)
{
    UserEdit userEdit(this);
    edit();
}

void DesktopTextArea::BeginUserEdit()
{
    mReplacingExample = !isReadOnly() && HoldsExampleText();
    if (!mReplacingExample)
        return;
    mTextBefore = toPlainText();
    mExampleCleared = false;
    mAddedFrom = mAddedTo = -1;
}

// Keeps the span the current edit has put in, in the positions of the text as it now is.
void DesktopTextArea::NoteChange(int position, int removed, int added)
{
    if (!mReplacingExample)
        return;
    const auto moved = [&](int at) {
        if (at <= position)
            return at;
        return at >= position + removed ? at - removed + added : position;
    };
    if (mAddedFrom < 0) {
        mAddedFrom = position;
        mAddedTo = position + added;
        return;
    }
    mAddedFrom = qMin(moved(mAddedFrom), position);
    mAddedTo = qMax(moved(mAddedTo), position + added);
}

// For input whose whole text Qt puts in at once (a paste, a drop, an input method): what
// is left of the example goes first, as Qt may report the change as covering text it kept.
// A drop that moves a part of the example has taken that part out already.
void DesktopTextArea::ClearExampleFirst()
{
    if (!mReplacingExample || std::exchange(mExampleCleared, true))
        return;
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void DesktopTextArea::EndUserEdit()
{
    if (!std::exchange(mReplacingExample, false))
        return;
    const QString before = std::exchange(mTextBefore, QString());
    const int end = document()->characterCount() - 1;
    if (mAddedFrom < 0 || (end == before.size() && toPlainText() == before))
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.setPosition(qBound(0, mAddedTo, end));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setPosition(0);
    cursor.setPosition(qBound(0, mAddedFrom, cursor.document()->characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    document()->clearUndoRedoStacks();
    if (mExampleReplaced)
        mExampleReplaced(this);
}

bool DesktopTextArea::event(QEvent *event)
{
    UserEdit edit(this);
    return QPlainTextEdit::event(event);
}

bool DesktopTextArea::viewportEvent(QEvent *event)
{
    UserEdit edit(this);
    return QPlainTextEdit::viewportEvent(event);
}

void DesktopTextArea::mousePressEvent(QMouseEvent *event)
{
    // Presses arrive in viewport coordinates; the handler gets the area's own.
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    if (mMouseDown) {
        // What the handler changes is the window's doing, not an edit of the user's.
        const bool replacing = std::exchange(mReplacingExample, false);
        const bool consumed = mMouseDown(this, at.x(), at.y());
        mReplacingExample = replacing && HoldsExampleText();
        if (consumed) {
            event->accept();
            return;
        }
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

void DesktopTextArea::inputMethodEvent(QInputMethodEvent *event)
{
    // Text being composed shows in the area too, before it is committed.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty() || event->replacementLength() > 0)
        ClearExampleFirst();
    QPlainTextEdit::inputMethodEvent(event);
}

// Every paste comes here: the shortcut, the Edit menu, the context menu, a drop.
void DesktopTextArea::insertFromMimeData(const QMimeData *source)
{
    // Only while replacing: a large paste into another area is not read twice.
    if (mReplacingExample && HoldsText(source))
        ClearExampleFirst();
    QPlainTextEdit::insertFromMimeData(source);
}

void DesktopTextArea::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    // Qt's own commands, each run as an edit of the user's: an item in their place calls them.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        auto *item = new QAction(action->icon(), action->text(), menu);
        item->setObjectName(action->objectName());
        item->setEnabled(action->isEnabled());
        connect(item, &QAction::triggered, this, [this, action] { RunUserEdit([action] { action->trigger(); }); });
        menu->insertAction(action, item);
        menu->removeAction(action);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
