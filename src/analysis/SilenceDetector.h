#pragma once

#include <QList>

#include "SilenceSettings.h"
#include "SilentRegion.h"

// Finds the pauses in a loudness list and the clips of sound between them. Pure functions:
// the view shades the pauses, the editor turns the clips into clip regions.
class SilenceDetector
{
public:
    struct Span
    {
        qint64 startMs = 0;
        qint64 endMs = 0;
        bool operator==(const Span &other) const
        {
            return startMs == other.startMs && endMs == other.endMs;
        }
    };

    // Value i of peaks stands for the time trunc(duration / count x i).
    static QList<SilentRegion> findSilences(const QList<float> &peaks, qint64 durationMs,
                                            const SilenceSettings &settings = {});
    // The sound before, between and after the pauses, in time order.
    static QList<Span> clipsBetween(const QList<SilentRegion> &silences, qint64 durationMs,
                                    const SilenceSettings &settings = {});
};
