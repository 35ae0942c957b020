#pragma once

#include "desktop/widgets/DesktopMenuItem.h"

// A menu item whose standard action quits the program with exit code 0.
class DesktopQuitMenuItem : public DesktopMenuItem
{
    Q_OBJECT
public:
    DesktopQuitMenuItem(const QString &name, const QString &text, const QKeySequence &shortcut = QKeySequence(),
                        QObject *parent = nullptr);
};
