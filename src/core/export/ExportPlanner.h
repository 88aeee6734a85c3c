#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/export/ExportPlan.h"
#include "core/export/LoudnessMeasurement.h"

struct ClipRegion;
struct ExportScope;
struct ExportSettings;

// Turns clips and settings into the jobs of one export: checks, names, formats and tags.
// Runs nothing but the creation of a missing output folder.
class ExportPlanner
{
    Q_DECLARE_TR_FUNCTIONS(ExportPlanner)

public:
    struct Source
    {
        QString inputFile;
        QString baseName;
        // Of a lossless source; 0 for a lossy one.
        int bitsPerSample = 0;
        int sampleRate = 0;
        QHash<QString, QString> tags;
        // What is not known is 0.
        qint64 durationMs = 0;
        int channels = 0;
        // A picture file of the source's cover, or empty.
        QString coverFile;
    };

    static ExportPlan plan(const QList<ClipRegion> &clips, const Source &source,
                           const ExportSettings &settings);
    static ExportPlan plan(const QList<ClipRegion> &clips, const Source &source,
                           const ExportSettings &settings, const ExportScope &scope);
    // How many of the files the export would write are there already.
    static int existingFiles(const QList<ClipRegion> &clips, const Source &source,
                             const ExportSettings &settings, const ExportScope &scope);
    // What the loudness meter has to measure for the plan, in this order.
    struct Span
    {
        qint64 startMs = 0;
        qint64 endMs = 0;
    };
    static QList<Span> loudnessSpans(const ExportPlan &plan);
    // Brings every clip (or the joined file's stretch) to the target, one measurement per span.
    static void applyLoudness(ExportPlan *plan, const QList<LoudnessMeasurement> &measured,
                              const ExportSettings &settings, int sampleRate);
    // The joined file's filter graph and metadata text (tags and chapters).
    static QByteArray joinMetadata(const ExportJob &job);
    // The container of a joined file, from its suffix; empty when it cannot hold chapters.
    static QString chapterFormat(const QString &path);
    static QStringList chapterFormats();
    static QString check(int clipCount, const ExportSettings &settings);
    // The format a copy of the source is written in, or empty when it cannot be copied.
    static QString originalFormat(const QString &inputFile);
    static bool copiesStream(const QString &originalFormat);
    static QStringList tags(const Source &source, const QString &clipName, int number, int total);
    // The reason a clip cannot be exported, or empty.
    static QString clipRefusal(const ClipRegion &clip, int number, qint64 durationMs = 0);
    // The most libvorbis takes in its bitrate mode for this layout, in kbit/s.
    static int maxVorbisBitrate(int channels, int sampleRate);
    // Whether the container keeps a cover picture.
    static bool keepsCover(const QString &format);
    // The time FFmpeg may take for a clip before it counts as stuck.
    static int timeLimitMs(qint64 clipMs);
    // A clip that reaches this far past the end is cut there and told so; closer, FFmpeg's end
    // of the stream ends it as the length read from the file may be a little off.
    static constexpr qint64 EndToleranceMs = 50;

private:
    // Notes on a bitrate or rate changed to what libvorbis takes.
    static QStringList fitVorbis(const Source &source, int *bitrate, int *sampleRate);

public:
    static inline const QString OriginalFormat = QStringLiteral("original");

private:
    static ExportPlan planJoined(const QList<ClipRegion> &clips, const QList<int> &chosen,
                                 const Source &source, const ExportSettings &settings,
                                 const QString &file);
};
