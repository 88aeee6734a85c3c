#pragma once

#include <QtGlobal>

// A quiet stretch of the loaded file, in milliseconds from its start.
struct SilentRegion
{
    qint64 startMs = 0;
    qint64 endMs = 0;
};
