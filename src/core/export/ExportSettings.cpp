/*
 * Moves the export choices to and from two stores, a JSON object and a QSettings group, under the
 * same key names. Reading starts from the caller's defaults, takes over what the store holds and
 * checks the ranges last, so a damaged value gives way to a fallback instead of failing the load.
 * The bitrate is written only once chosen, and the number of parallel runs goes to QSettings
 * alone. remembered() and remember() wrap load() and save() around the application's own settings.
 * The remaining functions work out the default folder, bitrate and process count.
 */
#include "core/export/ExportSettings.h"

#include <algorithm>
#include <iterator>

#include <QFileInfo>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include "core/common/AppSettings.h"

namespace {

// Past this the disk and the machine's other work gain nothing from more encoders.
constexpr int MaxAutomaticRuns = 8;
// Bounds a stored count, a count set by the user and the automatic one for stream copies.
constexpr int MaxParallelRuns = 64;
// The accepted range in kbit/s is wider than the 64 to 320 that defaultBitrate() offers.
constexpr int MinBitrate = 8;
constexpr int MaxBitrate = 640;

// Both stores use these names. Renaming one makes values saved earlier unreadable, and they
// silently load as defaults.
const QString kOutputDirectory = QStringLiteral("outputDirectory");
const QString kFormat = QStringLiteral("format");
const QString kBitrate = QStringLiteral("bitrate");
const QString kNamingPattern = QStringLiteral("namingPattern");
const QString kParallelRuns = QStringLiteral("parallelRuns");
const QString kNormalizeLoudness = QStringLiteral("normalizeLoudness");
const QString kLoudnessTarget = QStringLiteral("loudnessTarget");
const QString kTruePeak = QStringLiteral("truePeakCeiling");
const QString kFadeIn = QStringLiteral("fadeInMs");
const QString kFadeOut = QStringLiteral("fadeOutMs");
const QString kSingleFile = QStringLiteral("singleFile");
const QString kKeepGaps = QStringLiteral("keepGaps");
const QString kSettingsGroup = QStringLiteral("export");

// Does not pull a value to the nearest bound: 1000 with a fallback of 192 gives 192, not 640.
int clampedBitrate(int bitrate, int fallback)
{
    return bitrate >= MinBitrate && bitrate <= MaxBitrate ? bitrate : fallback;
}

// Takes the fallback in the same way, so a target of -80 with a default of -16 becomes -16, not
// -70. NaN fails both comparisons and falls back as well.
double inRange(double value, double low, double high, double fallback)
{
    return value >= low && value <= high ? value : fallback;
}

// The values each key may hold, whatever wrote them.
void clampPublishing(ExportSettings &settings, const ExportSettings &defaults)
{
    settings.loudnessTarget = inRange(settings.loudnessTarget, ExportSettings::MinLoudnessTarget,
                                      ExportSettings::MaxLoudnessTarget, defaults.loudnessTarget);
    settings.truePeakCeiling = inRange(settings.truePeakCeiling, ExportSettings::MinTruePeak,
                                       ExportSettings::MaxTruePeak, defaults.truePeakCeiling);
    // A fade out of range is dropped, not set to the default: 70000 ms becomes 0, while 60000 is
    // still kept.
    settings.fadeInMs = int(inRange(settings.fadeInMs, 0, ExportSettings::MaxFadeMs, 0));
    settings.fadeOutMs = int(inRange(settings.fadeOutMs, 0, ExportSettings::MaxFadeMs, 0));
}

} // namespace

// parallelRuns is left out, so an object read back elsewhere keeps the count of the defaults given
// there.
QJsonObject ExportSettings::toJson() const
{
    QJsonObject object = {{kOutputDirectory, outputDirectory},
                          {kFormat, format},
                          {kNamingPattern, namingPattern},
                          {kNormalizeLoudness, normalizeLoudness},
                          {kLoudnessTarget, loudnessTarget},
                          {kTruePeak, truePeakCeiling},
                          {kFadeIn, fadeInMs},
                          {kFadeOut, fadeOutMs},
                          {kSingleFile, singleFile},
                          {kKeepGaps, keepGaps}};
    // A missing key is how an unchosen bitrate is stored; fromJson() takes the presence of a
    // number as the choice.
    if (bitrateChosen)
        object.insert(kBitrate, bitrate);
    return object;
}

ExportSettings ExportSettings::fromJson(const QJsonObject &object, const ExportSettings &defaults)
{
    // Fields without a key in the object, such as parallelRuns, carry over from here.
    ExportSettings settings = defaults;
    // An empty string is still a string and replaces the default; only a missing key or another
    // type falls back.
    const auto text = [&object](const QString &key, const QString &fallback) {
        const QJsonValue value = object.value(key);
        return value.isString() ? value.toString() : fallback;
    };
    settings.outputDirectory = text(kOutputDirectory, defaults.outputDirectory);
    settings.format = text(kFormat, defaults.format);
    settings.namingPattern = text(kNamingPattern, defaults.namingPattern);
    const QJsonValue bitrate = object.value(kBitrate);
    if (bitrate.isDouble()) {
        // toInt() gives 0 for a number that is not whole, such as 192.5. That is below MinBitrate,
        // so the default bitrate is used.
        settings.bitrate = clampedBitrate(bitrate.toInt(), defaults.bitrate);
        settings.bitrateChosen = true;
    }
    // Types are not converted: a 1 or "true" in place of a JSON boolean counts as missing.
    const auto flag = [&object](const QString &key, bool fallback) {
        const QJsonValue value = object.value(key);
        return value.isBool() ? value.toBool() : fallback;
    };
    const auto number = [&object](const QString &key, double fallback) {
        const QJsonValue value = object.value(key);
        return value.isDouble() ? value.toDouble() : fallback;
    };
    settings.normalizeLoudness = flag(kNormalizeLoudness, defaults.normalizeLoudness);
    settings.loudnessTarget = number(kLoudnessTarget, defaults.loudnessTarget);
    settings.truePeakCeiling = number(kTruePeak, defaults.truePeakCeiling);
    settings.fadeInMs = int(number(kFadeIn, defaults.fadeInMs));
    settings.fadeOutMs = int(number(kFadeOut, defaults.fadeOutMs));
    settings.singleFile = flag(kSingleFile, defaults.singleFile);
    settings.keepGaps = flag(kKeepGaps, defaults.keepGaps);
    // Has to come after all the assignments, as the lambdas above check types but not ranges.
    clampPublishing(settings, defaults);
    return settings;
}

void ExportSettings::save(QSettings &settings) const
{
    // Each beginGroup() needs its endGroup(), or the caller's QSettings would stay inside the
    // group and later keys would land there.
    settings.beginGroup(kSettingsGroup);
    settings.setValue(kOutputDirectory, outputDirectory);
    settings.setValue(kFormat, format);
    // The old key must go when the bitrate is not chosen. One left from an earlier save would load
    // as a chosen bitrate and stop it from following the source.
    if (bitrateChosen)
        settings.setValue(kBitrate, bitrate);
    else
        settings.remove(kBitrate);
    settings.setValue(kNamingPattern, namingPattern);
    settings.setValue(kParallelRuns, parallelRuns);
    settings.setValue(kNormalizeLoudness, normalizeLoudness);
    settings.setValue(kLoudnessTarget, loudnessTarget);
    settings.setValue(kTruePeak, truePeakCeiling);
    settings.setValue(kFadeIn, fadeInMs);
    settings.setValue(kFadeOut, fadeOutMs);
    settings.setValue(kSingleFile, singleFile);
    settings.setValue(kKeepGaps, keepGaps);
    settings.endGroup();
}

// Unlike fromJson(), this lets QVariant convert, since some QSettings backends, INI files among
// them, hand numbers and flags back as text.
ExportSettings ExportSettings::load(QSettings &settings, const ExportSettings &defaults)
{
    ExportSettings loaded = defaults;
    settings.beginGroup(kSettingsGroup);
    loaded.outputDirectory = settings.value(kOutputDirectory, defaults.outputDirectory).toString();
    loaded.format = settings.value(kFormat, defaults.format).toString();
    loaded.namingPattern = settings.value(kNamingPattern, defaults.namingPattern).toString();
    bool ok = false;
    // No default is passed here, so ok is false for a missing key as well as for text that is no
    // number. That is what tells a stored bitrate from none.
    const int bitrate = settings.value(kBitrate).toInt(&ok);
    loaded.bitrate = ok ? clampedBitrate(bitrate, defaults.bitrate) : defaults.bitrate;
    loaded.bitrateChosen = ok || defaults.bitrateChosen;
    // Reuses ok, so the bitrate lines must be done with it. 0 is valid and means automatic; a
    // stored 100 gives the default, not 64.
    const int runs = settings.value(kParallelRuns).toInt(&ok);
    loaded.parallelRuns = ok && runs >= 0 && runs <= MaxParallelRuns ? runs : defaults.parallelRuns;
    loaded.normalizeLoudness =
        settings.value(kNormalizeLoudness, defaults.normalizeLoudness).toBool();
    // Text that is no number reads as 0, which lies above MaxLoudnessTarget, so clampPublishing()
    // puts the default back.
    loaded.loudnessTarget = settings.value(kLoudnessTarget, defaults.loudnessTarget).toDouble();
    loaded.truePeakCeiling = settings.value(kTruePeak, defaults.truePeakCeiling).toDouble();
    loaded.fadeInMs = settings.value(kFadeIn, defaults.fadeInMs).toInt();
    loaded.fadeOutMs = settings.value(kFadeOut, defaults.fadeOutMs).toInt();
    loaded.singleFile = settings.value(kSingleFile, defaults.singleFile).toBool();
    loaded.keepGaps = settings.value(kKeepGaps, defaults.keepGaps).toBool();
    // Checks the loudness and fade values just read; the bitrate and the runs were checked above.
    clampPublishing(loaded, defaults);
    settings.endGroup();
    return loaded;
}

// The doubles are compared exactly, so even the smallest change of a target counts as a
// difference.
bool ExportSettings::operator==(const ExportSettings &other) const
{
    // Every field: a change that compares equal would not reach the panel or the project.
    return outputDirectory == other.outputDirectory && format == other.format &&
           bitrate == other.bitrate && bitrateChosen == other.bitrateChosen &&
           namingPattern == other.namingPattern && parallelRuns == other.parallelRuns &&
           normalizeLoudness == other.normalizeLoudness && loudnessTarget == other.loudnessTarget &&
           truePeakCeiling == other.truePeakCeiling && fadeInMs == other.fadeInMs &&
           fadeOutMs == other.fadeOutMs && singleFile == other.singleFile &&
           keepGaps == other.keepGaps;
}

ExportSettings ExportSettings::remembered()
{
    // The default folder is set before load(), which hands it back when no folder is stored, and
    // it also serves the check below.
    ExportSettings defaults;
    defaults.outputDirectory = defaultOutputDirectory();
    QSettings settings = AppSettings::open();
    ExportSettings loaded = load(settings, defaults);
    // A folder that is gone would be created again at export; the default is the safer guess.
    if (loaded.outputDirectory.isEmpty() || !QFileInfo(loaded.outputDirectory).isDir())
        loaded.outputDirectory = defaults.outputDirectory;
    return loaded;
}

void ExportSettings::remember() const
{
    // QSettings writes pending changes out at the latest when this local object is destroyed.
    QSettings settings = AppSettings::open();
    save(settings);
}

QString ExportSettings::defaultOutputDirectory()
{
    // Qt returns an empty string for a location it cannot determine. The result is empty too if
    // that holds for the desktop as well.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                           : music;
}

int ExportSettings::defaultBitrate(int sourceKbps)
{
    // Must stay in ascending order, because the first step that reaches the source wins: 128 stays
    // 128, 130 becomes 160, and 400 passes them all and ends at 320.
    static constexpr int steps[] = {64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    if (sourceKbps <= 0)
        return DefaultBitrate;
    for (const int step : steps) {
        if (step >= sourceKbps)
            return step;
    }
    return steps[std::size(steps) - 1];
}

// A count set by the user applies to copies and encodes alike and is cut to 64, so 100 gives 64.
// Zero or less leaves it to the automatic count.
int ExportSettings::effectiveParallelRuns(bool streamCopy) const
{
    return parallelRuns > 0 ? std::min(parallelRuns, MaxParallelRuns)
                            : automaticParallelRuns(streamCopy);
}

int ExportSettings::automaticParallelRuns(bool streamCopy)
{
    // With 16 threads this gives 8 encoders or 16 copies; with 128, copies stop at 64. The lower
    // bound keeps at least one process.
    return std::clamp(QThread::idealThreadCount(), 1,
                      streamCopy ? MaxParallelRuns : MaxAutomaticRuns);
}
