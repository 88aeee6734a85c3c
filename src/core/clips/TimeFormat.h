#pragma once

#include <QtGlobal>

class QString;

constexpr qint64 MsPerHour = 3600000;

// "mm:ss.zzz", from an hour on "h:mm:ss.zzz"; the one time text of the user interface.
QString formatTime(qint64 ms);
