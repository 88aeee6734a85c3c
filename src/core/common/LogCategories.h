#pragma once

#include <QLoggingCategory>

// Trace lines are debug messages in these categories, silent unless switched on, for example
// QT_LOGGING_RULES="tarnwick.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
Q_DECLARE_LOGGING_CATEGORY(lcExport)
