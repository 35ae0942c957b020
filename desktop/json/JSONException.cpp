/*
 * Keeps only the UTF-8 what() text, which Message decodes back.
 */
#include "desktop/json/JSONException.h"

JSONException::JSONException(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString JSONException::Message() const
{
    return QString::fromUtf8(what());
}
