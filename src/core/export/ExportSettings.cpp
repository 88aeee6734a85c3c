#include "core/export/ExportSettings.h"

#include <algorithm>

#include <QJsonObject>
#include <QSettings>
#include <QThread>

namespace {

// Past this the disk and the machine's other work gain nothing from more encoders.
constexpr int MaxAutomaticRuns = 8;
constexpr int MaxParallelRuns = 64;
constexpr int MinBitrate = 8;
constexpr int MaxBitrate = 640;

const QString kOutputDirectory = QStringLiteral("outputDirectory");
const QString kFormat = QStringLiteral("format");
const QString kBitrate = QStringLiteral("bitrate");
const QString kNamingPattern = QStringLiteral("namingPattern");
const QString kParallelRuns = QStringLiteral("parallelRuns");
const QString kSettingsGroup = QStringLiteral("export");

int clampedBitrate(int bitrate, int fallback)
{
    return bitrate >= MinBitrate && bitrate <= MaxBitrate ? bitrate : fallback;
}

} // namespace

QJsonObject ExportSettings::toJson() const
{
    return {{kOutputDirectory, outputDirectory},
            {kFormat, format},
            {kBitrate, bitrate},
            {kNamingPattern, namingPattern}};
}

ExportSettings ExportSettings::fromJson(const QJsonObject &object, const ExportSettings &defaults)
{
    ExportSettings settings = defaults;
    const auto text = [&object](const QString &key, const QString &fallback) {
        const QJsonValue value = object.value(key);
        return value.isString() ? value.toString() : fallback;
    };
    settings.outputDirectory = text(kOutputDirectory, defaults.outputDirectory);
    settings.format = text(kFormat, defaults.format);
    settings.namingPattern = text(kNamingPattern, defaults.namingPattern);
    const QJsonValue bitrate = object.value(kBitrate);
    if (bitrate.isDouble())
        settings.bitrate = clampedBitrate(bitrate.toInt(), defaults.bitrate);
    return settings;
}

void ExportSettings::save(QSettings &settings) const
{
    settings.beginGroup(kSettingsGroup);
    settings.setValue(kOutputDirectory, outputDirectory);
    settings.setValue(kFormat, format);
    settings.setValue(kBitrate, bitrate);
    settings.setValue(kNamingPattern, namingPattern);
    settings.setValue(kParallelRuns, parallelRuns);
    settings.endGroup();
}

ExportSettings ExportSettings::load(QSettings &settings, const ExportSettings &defaults)
{
    ExportSettings loaded = defaults;
    settings.beginGroup(kSettingsGroup);
    loaded.outputDirectory = settings.value(kOutputDirectory, defaults.outputDirectory).toString();
    loaded.format = settings.value(kFormat, defaults.format).toString();
    loaded.namingPattern = settings.value(kNamingPattern, defaults.namingPattern).toString();
    bool ok = false;
    const int bitrate = settings.value(kBitrate).toInt(&ok);
    loaded.bitrate = ok ? clampedBitrate(bitrate, defaults.bitrate) : defaults.bitrate;
    const int runs = settings.value(kParallelRuns).toInt(&ok);
    loaded.parallelRuns = ok && runs >= 0 && runs <= MaxParallelRuns ? runs : defaults.parallelRuns;
    settings.endGroup();
    return loaded;
}

int ExportSettings::effectiveParallelRuns(bool streamCopy) const
{
    return parallelRuns > 0 ? std::min(parallelRuns, MaxParallelRuns)
                            : automaticParallelRuns(streamCopy);
}

int ExportSettings::automaticParallelRuns(bool streamCopy)
{
    return std::clamp(QThread::idealThreadCount(), 1,
                      streamCopy ? MaxParallelRuns : MaxAutomaticRuns);
}
