/*
 * Reads and writes plain text on the system clipboard through the application's QClipboard, always
 * in Clipboard mode.
 */
#include "desktop/widgets/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void Clipboard::SetText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString Clipboard::Text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
