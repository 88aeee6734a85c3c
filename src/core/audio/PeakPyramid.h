#pragma once

#include <QList>
#include <QtGlobal>

// Loudness at several time resolutions, finest first, each level four times coarser than the
// one before, so that a view of any zoom can read about one value per column. Values are kept
// as 16-bit fractions of full scale (a few MB per hour) and handed out scaled by the gain that
// normalised the overview, so they match its heights.
class PeakPyramid
{
public:
    static constexpr int LevelFactor = 4;

    PeakPyramid() = default;
    PeakPyramid(QList<quint16> finest, double finestMsPerValue, float gain);

    bool isEmpty() const { return m_levels.isEmpty() || m_levels.constFirst().isEmpty(); }
    int levelCount() const { return int(m_levels.size()); }
    int finestLevel() const { return 0; }
    double finestMsPerValue() const { return m_finestMsPerValue; }
    double msPerValue(int level) const;
    qsizetype valueCount(int level) const;
    float value(int level, qsizetype index) const;
    // The loudness as measured, before the gain.
    float storedValue(int level, qsizetype index) const;
    float gain() const { return m_gain; }
    // The finest level as plain loudness values, for analysis that wants the most detail.
    QList<float> finestValues() const;

    // The coarsest level that still has at least one value per span of msPerColumn, or the
    // finest when even that is coarser.
    int levelFor(double msPerColumn) const;
    // The coarsest level with at least ColumnValues values in a column of msPerColumn, or the
    // finest: a column then loses at most a quarter of itself to a value that straddles its
    // edge, so that a pause shows as flat columns.
    int levelForColumns(double msPerColumn) const;
    static constexpr int ColumnValues = 4;
    // The loudest value of the level whose middle lies in [fromMs, toMs), or the value under
    // the span's middle when none does. Each value so counts in one span of a row of them, and
    // a value that reaches past a pause's edge darkens no column inside the pause.
    float loudest(int level, double fromMs, double toMs) const;

    static quint16 toStored(float loudness);

private:
    QList<QList<quint16>> m_levels;
    double m_finestMsPerValue = 0.0;
    float m_gain = 1.0f;
};
