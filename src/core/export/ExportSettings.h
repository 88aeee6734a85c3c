#pragma once

#include <QString>

class QJsonObject;
class QSettings;

// What the user chose for exporting: kept between launches and in project files.
struct ExportSettings
{
    QString outputDirectory;
    QString format = QStringLiteral("mp3");
    int bitrate = DefaultBitrate;
    // Chosen by the user, or read from a project or the stored settings that hold one. Until
    // then the bitrate follows the source (defaultBitrate()) and is neither stored nor saved.
    bool bitrateChosen = false;
    QString namingPattern = QStringLiteral("{name}_clip{num}");
    // FFmpeg processes at once, for every kind of export; 0 means automatic.
    int parallelRuns = 0;

    // Each clip brought to a loudness target, in LUFS, with its true peaks kept under a
    // ceiling in dBTP.
    bool normalizeLoudness = false;
    double loudnessTarget = -16.0;
    double truePeakCeiling = -1.0;
    // Fades at the clip edges; 0 is none.
    int fadeInMs = 0;
    int fadeOutMs = 0;
    // The clips joined into one file, each one a chapter; the audio between them kept or left out.
    bool singleFile = false;
    bool keepGaps = false;

    static constexpr int DefaultBitrate = 192;
    static constexpr double MinLoudnessTarget = -70.0;
    static constexpr double MaxLoudnessTarget = -5.0;
    static constexpr double MinTruePeak = -9.0;
    static constexpr double MaxTruePeak = 0.0;
    static constexpr int MaxFadeMs = 60000;
    // The "Avoid clicks" fade: short enough to be inaudible, long enough to hide a jump.
    static constexpr int ClickFreeFadeMs = 5;

    QJsonObject toJson() const;
    // Keys that are missing or of the wrong type keep the values of `defaults`.
    static ExportSettings fromJson(const QJsonObject &object, const ExportSettings &defaults);
    void save(QSettings &settings) const;
    static ExportSettings load(QSettings &settings, const ExportSettings &defaults);
    // What the last launch left, in a folder that is still there (else the default one).
    static ExportSettings remembered();
    void remember() const;
    // The user's music folder, else the desktop.
    static QString defaultOutputDirectory();

    bool operator==(const ExportSettings &other) const;
    bool operator!=(const ExportSettings &other) const { return !(*this == other); }

    // For a lossy source of sourceKbps, its own bitrate rounded up to the next standard step
    // (no clip is worth more than its source); DefaultBitrate for a lossless or unknown one.
    static int defaultBitrate(int sourceKbps);

    int effectiveParallelRuns(bool streamCopy = false) const;
    // The core count, at most 8 when encoding. Copies get every core: each one is mostly the
    // start of FFmpeg and a read of the file, and the whole export is over in a moment.
    static int automaticParallelRuns(bool streamCopy = false);
};
