/*
 * Stores each value converted to local time, which SQLDateTime prints with a fixed pattern.
 */
#include "desktop/files/DateTime.h"

DateTime::DateTime(const QDateTime &value)
    : mValue(value.toLocalTime())
{ }

DateTime DateTime::Now()
{
    return DateTime(QDateTime::currentDateTime());
}

QString DateTime::SQLDateTime() const
{
    return mValue.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
