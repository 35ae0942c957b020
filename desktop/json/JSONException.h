#pragma once

#include <QString>

#include <stdexcept>

// Raised by JSONItem for malformed text and for operations that do not fit
// the item (an index on an object, a missing member, an unsupported value).
class JSONException : public std::runtime_error
{
public:
    explicit JSONException(const QString &message);

    QString Message() const;
};
