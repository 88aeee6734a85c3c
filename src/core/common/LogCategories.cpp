/*
 * Defines the logging categories; their QtInfoMsg threshold drops debug messages by default.
 */
#include "core/common/LogCategories.h"

Q_LOGGING_CATEGORY(lcApp, "tarnwick.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAudio, "tarnwick.audio", QtInfoMsg)
Q_LOGGING_CATEGORY(lcExport, "tarnwick.export", QtInfoMsg)
