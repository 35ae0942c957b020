/*
 * Builds menus and items that are found again by object name. Every triggered item and every
 * RunCommand call goes through Dispatch, which offers the item's name to DesktopWindow handlers
 * before falling back to the item's standard action.
 */
#include "desktop/widgets/DesktopMenuBar.h"

#include "desktop/widgets/DesktopWindow.h"

#include <QApplication>

DesktopMenuBar::DesktopMenuBar(QWidget *parent)
    : QMenuBar(parent)
{ }

QMenu *DesktopMenuBar::AddMenu(const QString &name, const QString &text)
{
    QMenu *menu = addMenu(text);
    menu->setObjectName(name);
    // The menu and its action both carry the name, so a lookup by name finds either one.
    menu->menuAction()->setObjectName(name);
    return menu;
}

DesktopMenuItem *DesktopMenuBar::AddItem(QMenu *menu, DesktopMenuItem *item)
{
    // Reparenting to the bar lets Item() find the item through findChild and makes the bar delete
    // it.
    item->setParent(this);
    menu->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { Dispatch(item); });
    return item;
}

QMenu *DesktopMenuBar::Menu(const QString &name) const
{
    return findChild<QMenu *>(name);
}

DesktopMenuItem *DesktopMenuBar::Item(const QString &name) const
{
    return findChild<DesktopMenuItem *>(name);
}

bool DesktopMenuBar::RunCommand(const QString &name)
{
    DesktopMenuItem *item = Item(name);
    // An unknown name returns false without running anything.
    return item && Dispatch(item);
}

bool DesktopMenuBar::Dispatch(DesktopMenuItem *item)
{
    // The active window first, then the window that holds the bar.
    DesktopWindow *active = qobject_cast<DesktopWindow *>(QApplication::activeWindow());
    if (active && active->HandleMenuCommand(item->Name()))
        return true;
    DesktopWindow *holder = qobject_cast<DesktopWindow *>(window());
    // holder != active stops the same window from being asked twice when the bar's window is also
    // the active one.
    if (holder && holder != active && holder->HandleMenuCommand(item->Name()))
        return true;
    // When neither window handles the name and the item has no standard action, the command counts
    // as not run.
    if (!item->HasStandardAction())
        return false;
    item->RunStandardAction();
    return true;
}
