#pragma once

#include <QList>

// Turns raw sample magnitudes into the overview loudness list that the view and silence
// detection share.
class PeakReducer
{
public:
    // Length of every finished overview list.
    static constexpr int PeakCount = 4000;

    // At most PeakCount values, each 0.7 x the loudest plus 0.3 x the mean of its slice,
    // scaled up so that a quiet file still fills most of the height.
    static QList<float> reduce(const QList<float> &rawSamples);
    // The same values before normalise().
    static QList<float> reduceUnscaled(const QList<float> &rawSamples);
    static void normalise(QList<float> &values);
    // The factor normalise() multiplies these values by; 1 when it leaves them.
    static float gain(const QList<float> &values);
};
