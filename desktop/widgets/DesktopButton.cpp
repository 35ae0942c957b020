/*
 * Relays clicked() as Pressed. While the button is a cancel button, it owns a window-wide Escape
 * shortcut, kept as a named child, that clicks it.
 */
#include "desktop/widgets/DesktopButton.h"

#include <QShortcut>

DesktopButton::DesktopButton(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &DesktopButton::Pressed);
}

void DesktopButton::SetCancel(bool cancel)
{
    // Returning on an unchanged value stops a second shortcut from being created, which the single
    // findChild removal would leave behind.
    if (cancel == mCancel)
        return;
    mCancel = cancel;
    if (cancel) {
        auto *escape
            = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QAbstractButton::click, Qt::WindowShortcut);
        escape->setObjectName(QStringLiteral("cancelShortcut"));
    } else {
        delete findChild<QShortcut *>(QStringLiteral("cancelShortcut"));
    }
}
