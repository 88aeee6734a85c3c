#pragma once

#include <QtGlobal>

class QString;

// "mm:ss.zzz" with minutes counting on past 59; the one time text of the user interface.
QString formatTime(qint64 ms);
