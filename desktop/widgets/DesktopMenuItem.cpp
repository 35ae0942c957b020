/*
 * Stores the name as the action's objectName, which Name() returns and DesktopMenuBar searches by.
 */
#include "desktop/widgets/DesktopMenuItem.h"

DesktopMenuItem::DesktopMenuItem(const QString &name, const QString &text, const QKeySequence &shortcut,
                                 QObject *parent)
    : QAction(text, parent)
{
    setObjectName(name);
    setShortcut(shortcut);
}

void DesktopMenuItem::RunStandardAction()
{
    // With no standard action set, this does nothing.
    if (mStandardAction)
        mStandardAction();
}
