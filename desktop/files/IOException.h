#pragma once

#include <QString>

#include <stdexcept>

// Raised by the file classes when a file cannot be opened, read, created or written.
class IOException : public std::runtime_error
{
public:
    explicit IOException(const QString &message);

    // The readable reason, e.g. "Could not create /x/y.txt: Permission denied".
    QString Message() const;

private:
    QString mMessage;
};
