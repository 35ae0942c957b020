/*
 * Keeps the message both as a QString and as what()'s text.
 */
#include "desktop/files/IOException.h"

IOException::IOException(const QString &message)
    : std::runtime_error(message.toStdString())
    , mMessage(message)
{ }

QString IOException::Message() const
{
    return mMessage;
}
