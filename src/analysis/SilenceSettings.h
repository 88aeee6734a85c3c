#pragma once

#include <QtGlobal>

// What counts as a pause and what becomes a clip between pauses.
struct SilenceSettings
{
    // A peak strictly below this (0..1 of full scale) is quiet.
    float threshold = 0.05f;
    // Shorter quiet runs are not pauses.
    qint64 minSilenceMs = 500;
    // The sound between two pauses becomes a clip only when it is longer than this.
    qint64 minClipMs = 100;
};
