#include "core/analysis/LevelStatistics.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/LoudnessLevel.h"

namespace {

// Noise gathers in a narrow peak of the histogram, speech spreads over tens of dB: the floor is
// the quietest dense few dB of the quieter of the two groups the histogram splits into best.
constexpr int kFloorWindowBins = 3;
constexpr double kFloorPeakShare = 0.4;
constexpr double kFloorValleyShare = 0.5;
// Speech is what stands this far above the floor; without any there are no pauses to tell.
constexpr double kSpeechAboveFloorDb = 10.0;
// The threshold lies this far up from the floor towards the speech level, within the limits:
// high enough that noise never reaches it (10 ms of noise reaches about 7 dB over its median
// once a minute), low enough to keep the soft parts of words.
constexpr double kThresholdShare = 0.3;
constexpr double kMinThresholdAboveFloorDb = 9.0;
constexpr double kMaxThresholdAboveFloorDb = 15.0;
// Onsets and tails count from where the noise stays under all but a hundredth of the time.
constexpr double kEdgeAboveFloorDb = 6.0;

// A bed under part of the recording can outnumber the noise in the pauses, but it is not what
// lies under every pause: the floor is the quietest peak that holds a fair share of the densest
// and stands apart from it, not the densest one itself.
int quietestPeak(const QList<qsizetype> &windowed, int densest)
{
    for (int at = 0; at < densest; ++at) {
        const qsizetype count = windowed.at(at);
        const bool isPeak =
            (at == 0 || count >= windowed.at(at - 1)) && count >= windowed.at(at + 1);
        if (!isPeak || double(count) < kFloorPeakShare * double(windowed.at(densest)))
            continue;
        const qsizetype valley =
            *std::min_element(windowed.cbegin() + at, windowed.cbegin() + densest);
        if (double(valley) <= kFloorValleyShare * double(count))
            return at;
    }
    return densest;
}

int binOf(double db)
{
    const int bin = int(std::floor((db - LevelStatistics::LowestDb) / LevelStatistics::BinDb));
    return std::clamp(bin, 0, LevelStatistics::BinCount - 1);
}

} // namespace

LevelStatistics::LevelStatistics(const LoudnessLevel &rmsLevel)
{
    const int silentBins = binOf(DigitalSilenceDb);
    for (const float value : rmsLevel.values)
        ++m_histogram[binOf(toDb(value))];
    for (int bin = silentBins; bin < BinCount; ++bin)
        m_counted += m_histogram.at(bin);
    if (m_counted == 0)
        return;
    const int split = splitBin(silentBins);
    m_noiseFloorDb = floorPeakDb(silentBins, split);
    const int speechFrom = std::max(split, binOf(m_noiseFloorDb + kSpeechAboveFloorDb));
    if (countFrom(speechFrom) == 0) {
        // One level throughout (a tone, noise alone): only digital silence is quiet.
        m_speechLevelDb = m_noiseFloorDb;
        return;
    }
    m_speechLevelDb = percentileDb(0.5, speechFrom);
    const double above = std::clamp(kThresholdShare * (m_speechLevelDb - m_noiseFloorDb),
                                    kMinThresholdAboveFloorDb, kMaxThresholdAboveFloorDb);
    m_thresholdDb = std::min(m_noiseFloorDb + above, -1.0);
    m_edgeDb = std::min(m_noiseFloorDb + kEdgeAboveFloorDb, m_thresholdDb);
}

// Otsu's split: the bin that parts the histogram into the two groups farthest apart for their
// sizes, whatever share of the time each takes.
int LevelStatistics::splitBin(int fromBin) const
{
    double total = 0.0;
    double totalSum = 0.0;
    for (int bin = fromBin; bin < BinCount; ++bin) {
        total += m_histogram.at(bin);
        totalSum += double(bin) * m_histogram.at(bin);
    }
    double below = 0.0;
    double belowSum = 0.0;
    double best = -1.0;
    int split = fromBin + 1;
    for (int bin = fromBin + 1; bin < BinCount; ++bin) {
        below += m_histogram.at(bin - 1);
        belowSum += double(bin - 1) * m_histogram.at(bin - 1);
        const double above = total - below;
        if (below <= 0.0 || above <= 0.0)
            continue;
        const double apart = belowSum / below - (totalSum - belowSum) / above;
        const double spread = below * above * apart * apart;
        if (spread > best) {
            best = spread;
            split = bin;
        }
    }
    return split;
}

qsizetype LevelStatistics::countFrom(int fromBin) const
{
    qsizetype count = 0;
    for (int bin = std::max(fromBin, 0); bin < BinCount; ++bin)
        count += m_histogram.at(bin);
    return count;
}

double LevelStatistics::floorPeakDb(int fromBin, int toBin) const
{
    toBin = std::clamp(toBin, fromBin + 1, BinCount);
    QList<qsizetype> windowed(toBin - fromBin, 0);
    for (int bin = fromBin; bin < toBin; ++bin) {
        for (int k = bin; k < std::min(bin + kFloorWindowBins, toBin); ++k)
            windowed[bin - fromBin] += m_histogram.at(k);
    }
    const int densest =
        int(std::max_element(windowed.cbegin(), windowed.cend()) - windowed.cbegin());
    const int at = quietestPeak(windowed, densest);
    const int bin = fromBin + at;
    if (windowed.at(at) == 0)
        return binStartDb(bin);
    double weighted = 0.0;
    for (int k = bin; k < std::min(bin + kFloorWindowBins, toBin); ++k)
        weighted += double(m_histogram.at(k)) * (binStartDb(k) + BinDb / 2.0);
    return weighted / double(windowed.at(at));
}

double LevelStatistics::percentileDb(double fraction, int fromBin) const
{
    const qsizetype total = countFrom(fromBin);
    if (total == 0)
        return LowestDb;
    const double wanted = fraction * double(total);
    double seen = 0.0;
    for (int bin = fromBin; bin < BinCount; ++bin) {
        const double count = m_histogram.at(bin);
        if (seen + count >= wanted && count > 0)
            return binStartDb(bin) + BinDb * (wanted - seen) / count;
        seen += count;
    }
    return binStartDb(BinCount);
}

double LevelStatistics::toDb(float value)
{
    return value > 0.0f ? 20.0 * std::log10(double(value)) : LowestDb;
}

float LevelStatistics::fromDb(double db)
{
    return float(std::pow(10.0, db / 20.0));
}
