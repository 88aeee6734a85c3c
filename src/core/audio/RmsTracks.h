#pragma once

#include <QList>

// Short-time RMS levels of one file, one value per MsPerValue from its start, as fractions of
// full scale. The full band counts the loudest channel, as the peaks do; the speech band
// (about 300-3400 Hz) is of the channels mixed to mono, where voices carry their energy.
struct RmsTracks
{
    static constexpr int MsPerValue = 10;

    QList<float> fullBand;
    QList<float> speechBand;

    bool isEmpty() const { return fullBand.isEmpty(); }
};
