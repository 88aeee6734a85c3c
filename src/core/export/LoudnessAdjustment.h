#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "core/export/LoudnessMeasurement.h"

// How one clip's loudness was brought to the target, and where it ended.
struct LoudnessAdjustment
{
    enum class Mode {
        // Normalisation is off.
        None,
        // One gain for the whole clip.
        Linear,
        // FFmpeg's loudnorm limiting peaks that one gain would push over the ceiling.
        Dynamic,
        // Too quiet to measure; written as it is.
        Unchanged,
    };

    Mode mode = Mode::None;
    LoudnessMeasurement measured;
    double gainDb = 0.0;
    // Expected for a linear gain; as loudnorm reported it for the dynamic mode.
    double resultLufs = 0.0;
    double resultTruePeak = 0.0;
    // Which clip of a joined file this is; -1 for a clip of its own.
    int chapter = -1;

    QString modeText() const;
    // "-23.4 LUFS -> -16.0 LUFS (linear, +7.4 dB), true peak -1.2 dBTP"
    QString summary() const;
};

Q_DECLARE_METATYPE(LoudnessAdjustment)
