#pragma once

#include "core/export/ExportJob.h"
#include "core/export/ExportResult.h"
#include "core/export/ExportSettings.h"
#include "core/export/SourceProbe.h"

#include <memory>
#include <optional>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "core/export/ExportPlan.h"
#include "core/export/LoudnessMeasurement.h"

class ClipRegionStore;
class ExportRunner;
class LoudnessMeter;
class QTemporaryDir;
struct AudioInfo;
struct ClipRegion;
struct ExportScope;

// Exports every clip to its own file: plans the jobs once (FFmpeg looked up once, names,
// formats, tags), then lets an ExportRunner run several FFmpeg processes at once.
class ExportManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportManager)

public:
    explicit ExportManager(QObject *parent = nullptr);
    ~ExportManager() override;

    void setOutputDirectory(const QString &directory) { m_settings.outputDirectory = directory; }
    void setFormat(const QString &format) { m_settings.format = format; }
    void setBitrate(int bitrate) { m_settings.bitrate = bitrate; }
    void setNamingPattern(const QString &pattern) { m_settings.namingPattern = pattern; }
    // 0 is automatic: the core count, at most 8 unless the stream is copied; 1 runs one clip
    // at a time, whatever the format.
    void setParallelRuns(int processes) { m_settings.parallelRuns = processes; }
    void setSettings(const ExportSettings &settings) { m_settings = settings; }
    // Used for the next export instead of a lookup of its own; empty looks it up again.
    void setFfmpegProgram(const QString &program) { m_ffmpegProgram = program; }
    // What the caller already read of the source, used by the next export with the program
    // set above instead of a read of its own.
    void setSourceDetails(const SourceProbe::Details &details) { m_sourceDetails = details; }

    QString outputDirectory() const { return m_settings.outputDirectory; }
    QString format() const { return m_settings.format; }
    int bitrate() const { return m_settings.bitrate; }
    QString namingPattern() const { return m_settings.namingPattern; }
    ExportSettings settings() const { return m_settings; }

    bool isExporting() const;
    int finishedCount() const;
    int runningCount() const;
    // Temporary files the last export could not remove.
    QStringList leftoverFiles() const;

    void startExport(const ClipRegionStore &clips, const QString &inputFile,
                     const QString &baseName);
    void startExport(const QList<ClipRegion> &clips, const QString &inputFile,
                     const QString &baseName);
    // Only the chosen clips, or all of them joined into one file.
    void startExport(const QList<ClipRegion> &clips, const QString &inputFile,
                     const QString &baseName, const ExportScope &scope);
    // A source already loaded: what is known of it is not read from the file again.
    void startExport(const QList<ClipRegion> &clips, const AudioInfo &source,
                     const ExportScope &scope);
    void cancelExport();

    // The program to run as FFmpeg (an absolute path), or empty when there is none.
    static QString findFFmpeg();
    static QStringList ffmpegCandidates();
    // The clip's file name from the pattern, without folder and extension.
    static QString generateFileName(const QString &pattern, const QString &baseName, int number,
                                    qint64 startMs, qint64 endMs,
                                    const QString &clipName = QString());
    static QStringList buildArguments(const ExportJob &job);
    // "hh:mm:ss.zzz", the time form FFmpeg reads.
    static QString ffmpegTimeText(qint64 ms);

signals:
    void exportStarted(int totalClips);
    void clipExportStarted(int index, const QString &outputFile);
    void clipExportFinished(int index, const ExportResult &result);
    void exportProgress(int percent);
    void exportFinished(const QList<ExportResult> &results);
    void exportCancelled();
    void exportError(const QString &error);
    // Before the files are written, while the clips' loudness is measured.
    void loudnessProgress(int measured, int total);

    // About the whole export, before it starts: a setting changed to what FFmpeg takes.
    void exportNote(const QString &note);

private:
    void onLoudnessMeasured(const QList<LoudnessMeasurement> &measurements);
    void run();
    bool writeJoinFiles(ExportJob *job, QString *error);
    // The source's cover as a file of its own, for the clips to carry; empty without one.
    QString extractCover(const QString &program, const QString &inputFile,
                         const SourceProbe::Details &details);
    void releaseCover();

    static constexpr int CoverWaitMs = 10000;

    ExportSettings m_settings;
    QString m_ffmpegProgram;
    std::optional<SourceProbe::Details> m_sourceDetails;
    ExportRunner *m_runner = nullptr;
    LoudnessMeter *m_meter = nullptr;
    // What the export waiting for its loudness measurements will run.
    ExportPlan m_plan;
    QString m_program;
    int m_sampleRate = 0;
    // The joined file's filter graph and metadata, kept until the next export.
    std::unique_ptr<QTemporaryDir> m_workDir;
    std::unique_ptr<QTemporaryDir> m_cover;
};
