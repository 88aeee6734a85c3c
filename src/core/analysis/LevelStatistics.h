#pragma once

#include <QList>

struct LoudnessLevel;

// What a recording's own short-time RMS level says about it: how loud the noise between the
// words is, how loud the speech, and the threshold between them that detection uses when set
// to Automatic. One pass over the values and one over the histogram, so an hour's level costs
// about a millisecond.
class LevelStatistics
{
public:
    // The histogram covers [LowestDb, 0) in bins of BinDb; quieter values count in the first.
    static constexpr double LowestDb = -100.0;
    static constexpr double BinDb = 1.0;
    static constexpr int BinCount = 100;
    // Digital silence (and dither) says nothing about the noise in the pauses.
    static constexpr double DigitalSilenceDb = -90.0;

    LevelStatistics() = default;
    explicit LevelStatistics(const LoudnessLevel &rmsLevel);

    bool isEmpty() const { return m_counted == 0; }
    // The level of the noise in the pauses (where the quieter values crowd).
    double noiseFloorDb() const { return m_noiseFloorDb; }
    // The typical level of the sound well above the floor (the median of it).
    double speechLevelDb() const { return m_speechLevelDb; }
    // Between the two, nearer the floor: a pause is quieter than this. Without sound well above
    // the floor, LowestDb: only digital silence is a pause.
    double thresholdDb() const { return m_thresholdDb; }
    // Where a word's onset or tail is taken to start: just above the floor, under the threshold.
    double edgeDb() const { return m_edgeDb; }
    // Values per bin; bin i holds [LowestDb + i x BinDb, LowestDb + (i + 1) x BinDb).
    const QList<int> &histogram() const { return m_histogram; }
    static double binStartDb(int bin) { return LowestDb + bin * BinDb; }

    static double toDb(float value);
    static float fromDb(double db);

private:
    int splitBin(int fromBin) const;
    qsizetype countFrom(int fromBin) const;
    // The middle of the few bins in [fromBin, toBin) where the noise under the pauses gathers.
    double floorPeakDb(int fromBin, int toBin) const;
    // The level below which that fraction of the values from fromBin up lie, interpolated
    // within its bin; LowestDb when there are none.
    double percentileDb(double fraction, int fromBin) const;

    QList<int> m_histogram = QList<int>(BinCount, 0);
    qsizetype m_counted = 0;
    double m_noiseFloorDb = LowestDb;
    double m_speechLevelDb = LowestDb;
    double m_thresholdDb = LowestDb;
    double m_edgeDb = LowestDb;
};
