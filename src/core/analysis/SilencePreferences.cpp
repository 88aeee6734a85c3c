#include "core/analysis/SilencePreferences.h"

#include <QSettings>

#include "core/common/AppSettings.h"

namespace {

const QString kGroup = QStringLiteral("silenceDetection");
const QString kThresholdMode = QStringLiteral("thresholdMode");
const QString kThreshold = QStringLiteral("threshold");
const QString kMinSilence = QStringLiteral("minSilenceMs");
const QString kMinClip = QStringLiteral("minClipMs");
const QString kPadding = QStringLiteral("paddingMs");
const QString kExistingClips = QStringLiteral("existingClips");

const QString kFullScale = QStringLiteral("fullScale");
const QString kRelative = QStringLiteral("relative");
const QString kKeep = QStringLiteral("keep");
const QString kReplace = QStringLiteral("replace");

// The stored value when it is usable, else the default.
template<typename T, typename Check>
void take(QSettings &settings, const QString &key, T &value, Check usable)
{
    if (!settings.contains(key))
        return;
    const T before = value;
    value = settings.value(key).value<T>();
    if (!usable())
        value = before;
}

} // namespace

SilenceSettings SilencePreferences::load()
{
    using Field = SilenceSettings::Field;
    SilenceSettings result;
    QSettings settings = AppSettings::open();
    settings.beginGroup(kGroup);
    if (settings.value(kThresholdMode).toString() == kFullScale)
        result.thresholdMode = SilenceSettings::ThresholdMode::FullScale;
    if (settings.value(kExistingClips).toString() == kKeep)
        result.existingClips = SilenceSettings::ExistingClips::KeepAndFillGaps;
    double threshold = result.threshold;
    take(settings, kThreshold, threshold, [&] { return threshold > 0.0; });
    result.threshold = float(threshold);
    if (!result.problem(Field::Threshold).isEmpty())
        result.threshold = SilenceSettings().threshold;
    take(settings, kMinSilence, result.minSilenceMs,
         [&] { return result.problem(Field::MinSilence).isEmpty(); });
    take(settings, kMinClip, result.minClipMs,
         [&] { return result.problem(Field::MinClip).isEmpty(); });
    take(settings, kPadding, result.paddingMs,
         [&] { return result.problem(Field::Padding).isEmpty(); });
    return result;
}

void SilencePreferences::save(const SilenceSettings &values)
{
    QSettings settings = AppSettings::open();
    settings.beginGroup(kGroup);
    settings.setValue(
        kThresholdMode,
        values.thresholdMode == SilenceSettings::ThresholdMode::FullScale ? kFullScale : kRelative);
    // As a double, which the settings file keeps to the last digit, so 0.05 reads back as 0.05.
    settings.setValue(kThreshold, double(values.threshold));
    settings.setValue(kMinSilence, values.minSilenceMs);
    settings.setValue(kMinClip, values.minClipMs);
    settings.setValue(kPadding, values.paddingMs);
    settings.setValue(
        kExistingClips,
        values.existingClips == SilenceSettings::ExistingClips::KeepAndFillGaps ? kKeep : kReplace);
}
