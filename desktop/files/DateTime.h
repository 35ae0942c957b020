#pragma once

#include <QDateTime>
#include <QString>

// A local date and time.
class DateTime
{
public:
    explicit DateTime(const QDateTime &value);

    static DateTime Now();

    // "yyyy-MM-dd HH:mm:ss" in local time, 24-hour clock.
    QString SQLDateTime() const;
    QDateTime ToQDateTime() const { return mValue; }

private:
    QDateTime mValue;
};
