/*
 * Turns a speech-band level curve into a list of pauses. The curve is squared, averaged over a
 * short window and put in dB; a local floor is then taken from the minimums behind and ahead of
 * each value, and runs that stay close above that floor become pauses if they last long enough.
 * All steps share one index, so value i of the level, the floor and the input stand for the same
 * moment. No state is kept between calls.
 */
#include "core/analysis/SpeechPauseFinder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "core/analysis/LoudnessLevel.h"
#include "core/analysis/SilenceSettings.h"

namespace {

// At each position the lowest of it and the reach values before it (after it, backwards): a
// queue of candidates in rising order keeps this linear in the length.
QList<double> runningMinimum(const QList<double> &values, qsizetype reach, bool backwards)
{
    const qsizetype count = values.size();
    QList<double> result(count);
    std::deque<qsizetype> candidates;
    for (qsizetype n = 0; n < count; ++n) {
        const qsizetype i = backwards ? count - 1 - n : n;
        // An equal older value goes too, since the newer one stays in reach longer. Values 5, 3, 4
        // with reach 1 give 5, 3, 3.
        while (!candidates.empty() && values[candidates.back()] >= values[i])
            candidates.pop_back();
        candidates.push_back(i);
        // Position i was just pushed at distance 0, so the queue cannot run empty here.
        while (std::abs(candidates.front() - i) > reach)
            candidates.pop_front();
        result[i] = values[candidates.front()];
    }
    return result;
}

} // namespace

QList<SilentRegion> SpeechPauseFinder::findPauses(const LoudnessLevel &speechBand,
                                                  const SilenceSettings &settings)
{
    if (speechBand.isEmpty() || speechBand.msPerValue <= 0.0)
        return {};
    const QList<double> level = smoothedDb(speechBand);
    // At 10 ms per value this is 400 values each way.
    const auto reach = qsizetype(double(FloorReachMs) / speechBand.msPerValue);
    const QList<double> floor = floorDb(level, reach);
    QList<SilentRegion> pauses;
    std::optional<qint64> runStart;
    const auto timeOf = [&](qsizetype i) {
        return static_cast<qint64>(speechBand.msPerValue * static_cast<double>(i));
    };
    for (qsizetype i = 0; i < level.size(); ++i) {
        // With a floor of -50 dB, -45.1 counts as quiet and -45.0 ends the run.
        if (level[i] < floor[i] + MarginDb) {
            if (!runStart)
                runStart = timeOf(i);
            continue;
        }
        if (runStart) {
            const qint64 t = timeOf(i);
            if (t - *runStart >= settings.minSilenceMs)
                pauses.append({*runStart, t});
            runStart.reset();
        }
    }
    // A run still open at the end has no louder value to close it, so the duration does.
    if (runStart && speechBand.durationMs - *runStart >= settings.minSilenceMs)
        pauses.append({*runStart, speechBand.durationMs});
    return pauses;
}

// Mean power over SmoothingMs around each value, in dB.
QList<double> SpeechPauseFinder::smoothedDb(const LoudnessLevel &level)
{
    const qsizetype count = level.values.size();
    // At 10 ms per value the width is 5 and the radius 2; an even width of 4 gives radius 1, so
    // three values.
    const auto width =
        std::max(qsizetype(1), qsizetype(std::lround(double(SmoothingMs) / level.msPerValue)));
    const qsizetype radius = (width - 1) / 2;
    QList<double> power(count);
    for (qsizetype i = 0; i < count; ++i)
        power[i] = double(level.values[i]) * double(level.values[i]);
    QList<double> result(count);
    const double lowest = std::pow(10.0, LowestDb / 10.0);
    double sum = 0.0;
    qsizetype from = 0;
    qsizetype to = 0; // the window is [from, to)
    for (qsizetype i = 0; i < count; ++i) {
        for (; to < std::min(count, i + radius + 1); ++to)
            sum += power[to];
        for (; from < i - radius; ++from)
            sum -= power[from];
        // Near the ends the window holds fewer values, hence the division by its real size. The
        // lower bound also catches a sum that repeated subtraction left at or just below zero,
        // which log10 could not take.
        const double mean = std::max(sum / double(to - from), lowest);
        result[i] = 10.0 * std::log10(mean);
    }
    return result;
}

// Both minimums include the value itself, so the floor is at most the level. Where silence at -90
// dB gives way to a bed at -40 dB, the bed's first values get -90 from behind and -40 from ahead,
// and the floor is -40.
QList<double> SpeechPauseFinder::floorDb(const QList<double> &levelDb, qsizetype reach)
{
    const QList<double> before = runningMinimum(levelDb, reach, false);
    const QList<double> after = runningMinimum(levelDb, reach, true);
    QList<double> floor(levelDb.size());
    for (qsizetype i = 0; i < levelDb.size(); ++i)
        floor[i] = std::max(before[i], after[i]);
    return floor;
}
