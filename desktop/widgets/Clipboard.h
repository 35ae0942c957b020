#pragma once

#include <QString>

// The system clipboard, plain text only.
class Clipboard
{
public:
    static void SetText(const QString &text);
    static QString Text();
};
