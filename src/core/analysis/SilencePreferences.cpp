/*
 * Reads and writes the detection settings as key and value pairs in one group of the application's
 * settings. Loading starts from the default SilenceSettings and replaces a field only when its
 * stored value is recognised and within limits, so one bad entry does not affect the others. The
 * numeric limits are those of SilenceSettings::problem, which reads the field just loaded. Saving
 * writes every field without checking it.
 */
#include "core/analysis/SilencePreferences.h"

#include <QSettings>

#include "core/common/AppSettings.h"

namespace {

// These keys and the words below are the stored format. Renaming one leaves values saved under the
// old name unread, and load then uses the default.
const QString kGroup = QStringLiteral("silenceDetection");
const QString kThresholdMode = QStringLiteral("thresholdMode");
const QString kThreshold = QStringLiteral("threshold");
const QString kMinSilence = QStringLiteral("minSilenceMs");
const QString kMinClip = QStringLiteral("minClipMs");
const QString kPadding = QStringLiteral("paddingMs");
const QString kExistingClips = QStringLiteral("existingClips");
const QString kDetectionMode = QStringLiteral("detectionMode");

const QString kFullScale = QStringLiteral("fullScale");
const QString kRelative = QStringLiteral("relative");
const QString kAutomatic = QStringLiteral("automatic");
const QString kLevel = QStringLiteral("level");
const QString kSpeech = QStringLiteral("speech");
const QString kKeep = QStringLiteral("keep");
const QString kReplace = QStringLiteral("replace");

// The stored value when it is usable, else the default.
template<typename T, typename Check>
void take(QSettings &settings, const QString &key, T &value, Check usable)
{
    if (!settings.contains(key))
        return;
    // The value is assigned before the check because the callers' checks take no argument and look
    // at the variable itself. A refused value is put back to what it was.
    const T before = value;
    value = settings.value(key).value<T>();
    if (!usable())
        value = before;
}

QString modeKey(SilenceSettings::ThresholdMode mode)
{
    // There is no default case; the relative mode leaves the switch and shares the final return,
    // so every path returns a word.
    switch (mode) {
    case SilenceSettings::ThresholdMode::FullScale:
        return kFullScale;
    case SilenceSettings::ThresholdMode::Automatic:
        return kAutomatic;
    case SilenceSettings::ThresholdMode::RelativeToLoudest:
        break;
    }
    return kRelative;
}

} // namespace

SilenceSettings SilencePreferences::load()
{
    using Field = SilenceSettings::Field;
    SilenceSettings result;
    QSettings settings = AppSettings::open();
    settings.beginGroup(kGroup);
    // Values written before a mode existed, or by a later version, leave the default.
    const QString mode = settings.value(kThresholdMode).toString();
    if (mode == kFullScale)
        result.thresholdMode = SilenceSettings::ThresholdMode::FullScale;
    else if (mode == kRelative)
        result.thresholdMode = SilenceSettings::ThresholdMode::RelativeToLoudest;
    else if (mode == kAutomatic)
        result.thresholdMode = SilenceSettings::ThresholdMode::Automatic;
    const QString detection = settings.value(kDetectionMode).toString();
    if (detection == kSpeech)
        result.detectionMode = SilenceSettings::DetectionMode::Speech;
    else if (detection == kLevel)
        result.detectionMode = SilenceSettings::DetectionMode::Level;
    // Only the word for keeping is tested, since replacing is already the default for a missing or
    // unknown entry.
    if (settings.value(kExistingClips).toString() == kKeep)
        result.existingClips = SilenceSettings::ExistingClips::KeepAndFillGaps;
    // Read as a double to match how save stores it. Text that is no number converts to 0 and is
    // refused by the check for a positive value.
    double threshold = result.threshold;
    take(settings, kThreshold, threshold, [&] { return threshold > 0.0; });
    result.threshold = float(threshold);
    // The dB limits are checked on the float that will be used. A stored 0.95 is about -0.4 dB,
    // above the highest allowed -1 dB, so the default fraction returns.
    if (!result.problem(Field::Threshold).isEmpty())
        result.threshold = SilenceSettings().threshold;
    // The check sees the new value because take writes through a reference into result. A stored
    // 10 is under the lower limit of 20 ms, so the default of 500 comes back.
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
    settings.setValue(kThresholdMode, modeKey(values.thresholdMode));
    settings.setValue(kDetectionMode, values.detectionMode == SilenceSettings::DetectionMode::Speech
                                          ? kSpeech
                                          : kLevel);
    // As a double, which the settings file keeps to the last digit, so 0.05 reads back as 0.05.
    settings.setValue(kThreshold, double(values.threshold));
    settings.setValue(kMinSilence, values.minSilenceMs);
    settings.setValue(kMinClip, values.minClipMs);
    settings.setValue(kPadding, values.paddingMs);
    settings.setValue(
        kExistingClips,
        values.existingClips == SilenceSettings::ExistingClips::KeepAndFillGaps ? kKeep : kReplace);
}
