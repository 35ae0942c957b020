#pragma once

class QWidget;

// The standard Edit menu commands, acting on the focused text control.
enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

// Runs `command` on `target` (a QLineEdit, QPlainTextEdit or QTextEdit); false when the
// target is no text control. Delete removes the selection only.
bool RunEditCommand(EditCommand command, QWidget *target);
