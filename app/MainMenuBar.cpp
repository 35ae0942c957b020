/*
 * Builds the program's menu bar. Each Edit item runs its edit command on whichever widget has
 * focus when the item is chosen. Instance keeps one shared bar behind a guarded pointer.
 */
#include "app/MainMenuBar.h"

#include "desktop/widgets/DesktopQuitMenuItem.h"
#include "desktop/widgets/EditCommand.h"

#include <QApplication>
#include <QPointer>

namespace {

DesktopMenuItem *EditItem(const QString &name, const QString &text, QKeySequence::StandardKey key, EditCommand command)
{
    auto *item = new DesktopMenuItem(name, text, QKeySequence(key));
    // The focus widget is looked up when the item fires, not when it is built, so one item serves
    // every text control.
    item->SetStandardAction([command] { RunEditCommand(command, QApplication::focusWidget()); });
    return item;
}

} // namespace

MainMenuBar::MainMenuBar(QWidget *parent)
    : DesktopMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));

    QMenu *file = AddMenu(QStringLiteral("FileMenu"), tr("&File"));
    AddItem(file, new DesktopQuitMenuItem(QStringLiteral("FileQuit"), tr("E&xit"), QKeySequence(QKeySequence::Quit)));

    QMenu *edit = AddMenu(QStringLiteral("EditMenu"), tr("&Edit"));
    AddItem(edit, EditItem(QStringLiteral("EditUndo"), tr("&Undo"), QKeySequence::Undo, EditCommand::Undo));
    edit->addSeparator();
    AddItem(edit, EditItem(QStringLiteral("EditCut"), tr("Cu&t"), QKeySequence::Cut, EditCommand::Cut));
    AddItem(edit, EditItem(QStringLiteral("EditCopy"), tr("&Copy"), QKeySequence::Copy, EditCommand::Copy));
    AddItem(edit, EditItem(QStringLiteral("EditPaste"), tr("&Paste"), QKeySequence::Paste, EditCommand::Paste));
    AddItem(edit, EditItem(QStringLiteral("EditClear"), tr("&Delete"), QKeySequence::Delete, EditCommand::Delete));
    edit->addSeparator();
    AddItem(
        edit,
        EditItem(QStringLiteral("EditSelectAll"), tr("Select &All"), QKeySequence::SelectAll, EditCommand::SelectAll));

    QMenu *help = AddMenu(QStringLiteral("HelpMenu"), tr("&Help"));
    // Help items are built without an action, so they do nothing until a window installs handlers
    // for them.
    AddItem(help, new DesktopMenuItem(QStringLiteral("HelpAbout"), tr("&About")));
    AddItem(help, new DesktopMenuItem(QStringLiteral("HelpLicenseAgreement"), tr("&License Agreement")));
    AddItem(help, new DesktopMenuItem(QStringLiteral("HelpUserDocumentation"), tr("&User Guide")));
}

MainMenuBar *MainMenuBar::Instance()
{
    // A QPointer becomes null once the bar is deleted, so a later call builds a fresh bar instead
    // of returning a dangling pointer.
    static QPointer<MainMenuBar> shared;
    if (!shared)
        shared = new MainMenuBar();
    return shared;
}
