#pragma once

#include <QString>
#include <QStringList>

// A kind of document the program reads or writes, as offered in file dialogs.
class FileType
{
public:
    FileType() = default;
    // `extensions` with or without the leading dot, e.g. {".txt"}.
    FileType(const QString &name, const QStringList &extensions, const QString &mimeType = QString());

    QString Name() const { return mName; }
    QStringList Extensions() const { return mExtensions; }
    QString MimeType() const { return mMimeType; }

    // The name filter of a file dialog, e.g. "Text (*.txt)".
    QString DialogFilter() const;

private:
    QString mName;
    QStringList mExtensions; // each with its leading dot
    QString mMimeType;
};
