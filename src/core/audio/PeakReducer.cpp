/*
 * Cuts a list of magnitudes into at most PeakCount slices and turns each into one loudness value.
 * reduce() then scales the list. A caller that needs the gain for other data as well runs
 * reduceUnscaled() and normalise() itself.
 */
#include "core/audio/PeakReducer.h"

#include <algorithm>

QList<float> PeakReducer::reduce(const QList<float> &rawSamples)
{
    QList<float> result = reduceUnscaled(rawSamples);
    normalise(result);
    return result;
}

QList<float> PeakReducer::reduceUnscaled(const QList<float> &rawSamples)
{
    QList<float> result;
    const qsizetype total = rawSamples.size();
    if (total == 0)
        return result;
    const qint64 count = std::min<qint64>(total, PeakCount);
    result.reserve(count);
    const float *data = rawSamples.constData();
    // Slice i is exactly the i-th count-th of the file, so peak i sits at i x duration / count;
    // whole-sample slices would leave the remainder out and stretch the waveform.
    for (qint64 i = 0; i < count; ++i) {
        // 10000 samples give slices 0 to 2, 2 to 5 and 5 to 7, with no gap or overlap. As count is
        // at most total, no slice is empty.
        const qsizetype start = qsizetype(i * total / count);
        const qsizetype end = qsizetype((i + 1) * total / count);
        float loudest = 0.0f;
        double sum = 0.0;
        for (qsizetype k = start; k < end; ++k) {
            loudest = std::max(loudest, data[k]);
            sum += data[k];
        }
        const float mean = float(sum / double(end - start));
        result.append(std::clamp(0.7f * loudest + 0.3f * mean, 0.0f, 1.0f));
    }
    return result;
}

void PeakReducer::normalise(QList<float> &values)
{
    const float scale = gain(values);
    if (scale == 1.0f)
        return;
    for (float &value : values)
        value = std::min(value * scale, 1.0f);
}

float PeakReducer::gain(const QList<float> &values)
{
    const float loudest =
        values.isEmpty() ? 0.0f : *std::max_element(values.cbegin(), values.cend());
    // Near silence stays as it is instead of being raised to full height; a loudest value of 0.3
    // gives a factor of 3.
    if (loudest <= 0.01f || loudest >= 0.9f)
        return 1.0f;
    return 0.9f / loudest;
}
