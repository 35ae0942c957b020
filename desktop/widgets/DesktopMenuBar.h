#pragma once

#include "desktop/widgets/DesktopMenuItem.h"

#include <QMenuBar>

// A window's menu bar built from named menus and items. Choosing an item (click or shortcut)
// asks the active DesktopWindow, then the window holding the bar, for a handler of the
// item's name, and runs the item's standard action when none handles it.
class DesktopMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit DesktopMenuBar(QWidget *parent = nullptr);

    // A top-level menu, e.g. AddMenu("EditMenu", "&Edit").
    QMenu *AddMenu(const QString &name, const QString &text);
    // Adds `item` to `menu`; the bar takes ownership of it.
    DesktopMenuItem *AddItem(QMenu *menu, DesktopMenuItem *item);

    QMenu *Menu(const QString &name) const;
    DesktopMenuItem *Item(const QString &name) const;

    // Runs the command of item `name` as if the user chose it; false when nothing ran.
    bool RunCommand(const QString &name);

private:
    bool Dispatch(DesktopMenuItem *item);
};
