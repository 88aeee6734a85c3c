/*
 * Splits a count of milliseconds into time fields by integer division.
 */
#include "core/clips/TimeFormat.h"

#include <QString>

QString formatTime(qint64 ms)
{
    const qint64 millis = ms % 1000;
    const qint64 seconds = (ms / 1000) % 60;
    // 3599999 gives 59:59.999 and 3600000 gives 1:00:00.000, so the minutes field never reaches
    // 60.
    if (ms >= MsPerHour) {
        return QStringLiteral("%1:%2:%3.%4")
            .arg(ms / MsPerHour)
            .arg((ms / 60000) % 60, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'))
            .arg(millis, 3, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(millis, 3, 10, QLatin1Char('0'));
}
