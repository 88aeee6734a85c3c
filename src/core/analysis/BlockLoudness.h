#pragma once

#include <QList>

#include "core/analysis/LoudnessLevel.h"

// A fine loudness level from decoded sample magnitudes: the loudest magnitude of each short
// block, so that a pause edge is found to within one block whatever the file's length.
class BlockLoudness
{
public:
    static constexpr int DefaultBlockMs = 4;

    static LoudnessLevel reduce(const QList<float> &magnitudes, int sampleRate,
                                int blockMs = DefaultBlockMs);
};
