/*
 * Routes a standard Edit menu command to the text widget it targets. QLineEdit is handled inline,
 * and DesktopTextField gets its own one-line paste. DesktopTextArea is tested ahead of the generic
 * QPlainTextEdit and QTextEdit branches, so its commands run inside RunUserEdit. Those two generic
 * types share one template.
 */
#include "desktop/widgets/EditCommand.h"

#include "desktop/widgets/DesktopTextArea.h"
#include "desktop/widgets/DesktopTextField.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// QPlainTextEdit and QTextEdit expose the same undo, cut, copy, paste and selectAll calls, so one
// body serves both.
template<class Edit>
void RunOnTextEdit(EditCommand command, Edit *edit)
{
    switch (command) {
    case EditCommand::Undo:
        edit->undo();
        break;
    case EditCommand::Cut:
        edit->cut();
        break;
    case EditCommand::Copy:
        edit->copy();
        break;
    case EditCommand::Paste:
        edit->paste();
        break;
    case EditCommand::SelectAll:
        edit->selectAll();
        break;
    case EditCommand::Delete:
        // A text cursor edits the document directly, so the widget's read-only setting has to be
        // checked here. With no selection, nothing is removed.
        if (!edit->isReadOnly())
            edit->textCursor().removeSelectedText();
        break;
    }
}

} // namespace

bool RunEditCommand(EditCommand command, QWidget *target)
{
    if (auto *line = qobject_cast<QLineEdit *>(target)) {
        switch (command) {
        case EditCommand::Undo:
            line->undo();
            break;
        case EditCommand::Cut:
            line->cut();
            break;
        case EditCommand::Copy:
            line->copy();
            break;
        case EditCommand::Paste:
            // A field's own paste keeps it on one line.
            if (auto *field = qobject_cast<DesktopTextField *>(line))
                field->paste();
            else
                line->paste();
            break;
        case EditCommand::SelectAll:
            line->selectAll();
            break;
        case EditCommand::Delete:
            // del() alone would also remove the character after the cursor.
            if (line->hasSelectedText() && !line->isReadOnly())
                line->del();
            break;
        }
        // Once the type matches, the result is true even if the command changed nothing.
        return true;
    }
    if (auto *area = qobject_cast<DesktopTextArea *>(target)) {
        area->RunUserEdit([command, area] { RunOnTextEdit(command, area); });
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(target)) {
        RunOnTextEdit(command, plain);
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(target)) {
        RunOnTextEdit(command, rich);
        return true;
    }
    // A null target also ends up here, because qobject_cast of nullptr yields nullptr.
    return false;
}
