/*
 * Converts the threshold between its stored fraction and dB, and checks each field against its
 * limits. problem is the one place where limits are applied, and isValid merely asks it about
 * every field.
 */
#include "core/analysis/SilenceSettings.h"

#include <cmath>

#include <QCoreApplication>

namespace {

// Both limits are themselves allowed.
QString rangeProblem(qint64 value, qint64 lowest, qint64 highest)
{
    if (value >= lowest && value <= highest)
        return {};
    return QCoreApplication::translate("SilenceSettings", "Between %1 and %2 ms")
        .arg(lowest)
        .arg(highest);
}

} // namespace

SilenceSettings SilenceSettings::formerRule()
{
    // The 5 % threshold and the 500 ms minimum come from the member defaults, so changing those
    // defaults changes this rule too.
    SilenceSettings settings;
    settings.thresholdMode = ThresholdMode::RelativeToLoudest;
    settings.paddingMs = 0;
    return settings;
}

double SilenceSettings::thresholdDb() const
{
    // A fraction of 0.1 gives -20 dB. Zero and negative fractions have no logarithm; they become
    // minus infinity, which problem reports as out of range.
    return threshold > 0.0f ? 20.0 * std::log10(double(threshold)) : -HUGE_VAL;
}

void SilenceSettings::setThresholdDb(double db)
{
    threshold = float(std::pow(10.0, db / 20.0));
}

QString SilenceSettings::problem(Field field) const
{
    switch (field) {
    case Field::Threshold: {
        const double db = thresholdDb();
        // The stored fraction may sit a rounding step outside the dB limits it came from.
        if (db >= MinThresholdDb - 1e-6 && db <= MaxThresholdDb + 1e-6)
            return {};
        return QCoreApplication::translate("SilenceSettings", "Between %1 and %2 dB")
            .arg(MinThresholdDb)
            .arg(MaxThresholdDb);
    }
    case Field::MinSilence:
        return rangeProblem(minSilenceMs, MinSilenceLowerMs, MinSilenceUpperMs);
    case Field::MinClip:
        return rangeProblem(minClipMs, 0, MaxMinClipMs);
    case Field::Padding:
        return rangeProblem(paddingMs, 0, MaxPaddingMs);
    }
    return {};
}

bool SilenceSettings::isValid() const
{
    for (const Field field : {Field::Threshold, Field::MinSilence, Field::MinClip, Field::Padding})
        if (!problem(field).isEmpty())
            return false;
    return true;
}

bool SilenceSettings::operator==(const SilenceSettings &other) const
{
    // The threshold is compared exactly, without a tolerance. A new field has to be added here, or
    // settings differing only in it count as equal.
    return thresholdMode == other.thresholdMode && detectionMode == other.detectionMode &&
           threshold == other.threshold && minSilenceMs == other.minSilenceMs &&
           minClipMs == other.minClipMs && paddingMs == other.paddingMs &&
           existingClips == other.existingClips;
}
