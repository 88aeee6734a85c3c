#pragma once

#include <QString>

class QJsonObject;
class QSettings;

// What the user chose for exporting: kept between launches and in project files.
struct ExportSettings
{
    QString outputDirectory;
    QString format = QStringLiteral("mp3");
    int bitrate = 192;
    QString namingPattern = QStringLiteral("{name}_clip{num}");
    // FFmpeg processes at once, for every kind of export; 0 means automatic.
    int parallelRuns = 0;

    QJsonObject toJson() const;
    // Keys that are missing or of the wrong type keep the values of `defaults`.
    static ExportSettings fromJson(const QJsonObject &object, const ExportSettings &defaults);
    void save(QSettings &settings) const;
    static ExportSettings load(QSettings &settings, const ExportSettings &defaults);

    int effectiveParallelRuns(bool streamCopy = false) const;
    // The core count, at most 8 when encoding. Copies get every core: each one is mostly the
    // start of FFmpeg and a read of the file, and the whole export is over in a moment.
    static int automaticParallelRuns(bool streamCopy = false);
};
