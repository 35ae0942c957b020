/*
 * Gives the item Qt's QuitRole and a standard action that ends the event loop with exit code 0.
 */
#include "desktop/widgets/DesktopQuitMenuItem.h"

#include <QCoreApplication>

DesktopQuitMenuItem::DesktopQuitMenuItem(const QString &name, const QString &text, const QKeySequence &shortcut,
                                         QObject *parent)
    : DesktopMenuItem(name, text, shortcut, parent)
{
    setMenuRole(QAction::QuitRole);
    // This runs only when no DesktopWindow handles the item's name first.
    SetStandardAction([] { QCoreApplication::exit(0); });
}
