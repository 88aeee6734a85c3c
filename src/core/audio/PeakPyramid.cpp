/*
 * Builds and reads a stack of loudness lists of falling resolution. The constructor takes the
 * finest list and derives each further level from the one before. A reader picks a level with
 * levelFor() or levelForColumns() and then asks loudest() or value() for heights, which have the
 * gain applied and are capped at 1.
 */
#include "core/audio/PeakPyramid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStoredScale = 65535.0f;
// Coarser levels stop once a whole long file fits in a few screen widths.
constexpr qsizetype kCoarsestValues = 2000;

QList<quint16> coarser(const QList<quint16> &level)
{
    // Rounded up, so a remainder gets a value of its own: 2001 values give 501, the last from a
    // single one. Taking the maximum keeps a short peak visible at every zoom.
    QList<quint16> result((level.size() + PeakPyramid::LevelFactor - 1) / PeakPyramid::LevelFactor);
    for (qsizetype i = 0; i < result.size(); ++i) {
        const qsizetype from = i * PeakPyramid::LevelFactor;
        const qsizetype to = std::min(from + PeakPyramid::LevelFactor, level.size());
        result[i] = *std::max_element(level.cbegin() + from, level.cbegin() + to);
    }
    return result;
}

} // namespace

PeakPyramid::PeakPyramid(QList<quint16> finest, double finestMsPerValue, float gain)
    : m_finestMsPerValue(finestMsPerValue)
    , m_gain(gain)
{
    if (finest.isEmpty() || finestMsPerValue <= 0.0)
        return;
    m_levels.append(std::move(finest));
    // An hour at 1 ms, 3,600,000 values, ends after six steps with 879. Empty input returns above
    // and leaves no levels, which isEmpty() reports.
    while (m_levels.constLast().size() > kCoarsestValues)
        m_levels.append(coarser(m_levels.constLast()));
}

double PeakPyramid::msPerValue(int level) const
{
    return m_finestMsPerValue * std::pow(double(LevelFactor), level);
}

qsizetype PeakPyramid::valueCount(int level) const
{
    return level >= 0 && level < levelCount() ? m_levels.at(level).size() : 0;
}

float PeakPyramid::value(int level, qsizetype index) const
{
    // Capped because the gain fits the overview's loudest slice, and a single fine value may lie
    // above that.
    return std::min(float(m_levels.at(level).at(index)) / kStoredScale * m_gain, 1.0f);
}

float PeakPyramid::storedValue(int level, qsizetype index) const
{
    return float(m_levels.at(level).at(index)) / kStoredScale;
}

QList<float> PeakPyramid::finestValues() const
{
    QList<float> values;
    if (isEmpty())
        return values;
    values.reserve(valueCount(0));
    for (qsizetype i = 0; i < valueCount(0); ++i)
        values.append(value(0, i));
    return values;
}

int PeakPyramid::levelFor(double msPerColumn) const
{
    int chosen = 0;
    // With levels of 1, 4, 16 and 64 ms, a column of 20 ms gets the 16 ms level.
    for (int level = 1; level < levelCount(); ++level) {
        if (msPerValue(level) > msPerColumn)
            break;
        chosen = level;
    }
    return chosen;
}

int PeakPyramid::levelForColumns(double msPerColumn) const
{
    return levelFor(msPerColumn / ColumnValues);
}

float PeakPyramid::loudest(int level, double fromMs, double toMs) const
{
    const qsizetype count = valueCount(level);
    if (count == 0 || toMs <= fromMs)
        return 0.0f;
    const double per = msPerValue(level);
    // Finds the first value whose middle is at or after ms. At 4 ms per value, 5 to 15 ms gives 1
    // and 4, so values 1 to 3 with middles at 6, 10 and 14.
    const auto index = [&](double ms) {
        return qsizetype(std::clamp(std::ceil(ms / per - 0.5), 0.0, double(count)));
    };
    qsizetype first = index(fromMs);
    qsizetype last = index(toMs);
    if (last <= first) {
        first = qsizetype(std::clamp(std::floor((fromMs + toMs) / 2.0 / per), 0.0, double(count)));
        last = first + 1;
    }
    if (first >= count)
        return 0.0f;
    const QList<quint16> &values = m_levels.at(level);
    const quint16 top =
        *std::max_element(values.cbegin() + first, values.cbegin() + std::min(last, count));
    return std::min(float(top) / kStoredScale * m_gain, 1.0f);
}

quint16 PeakPyramid::toStored(float loudness)
{
    // The same as std::lround for a non-negative value (the half added in double is exact),
    // without the library call that would run for every millisecond of a file.
    const float scaled = std::clamp(loudness, 0.0f, 1.0f) * kStoredScale;
    return quint16(double(scaled) + 0.5);
}
