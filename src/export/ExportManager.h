#pragma once

#include "ExportJob.h"
#include "ExportResult.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class ClipRegionStore;

// Exports every clip to its own file by running FFmpeg once per clip, one clip at a time.
class ExportManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportManager)

public:
    explicit ExportManager(QObject *parent = nullptr);
    ~ExportManager() override;

    void setOutputDirectory(const QString &directory) { m_outputDirectory = directory; }
    void setFormat(const QString &format) { m_format = format; }
    void setBitrate(int bitrate) { m_bitrate = bitrate; }
    void setNamingPattern(const QString &pattern) { m_namingPattern = pattern; }

    QString outputDirectory() const { return m_outputDirectory; }
    QString format() const { return m_format; }
    int bitrate() const { return m_bitrate; }
    QString namingPattern() const { return m_namingPattern; }

    bool isExporting() const { return m_exporting; }

    void startExport(const ClipRegionStore &clips, const QString &inputFile,
                     const QString &baseName);
    void cancelExport();

    // The program to run as FFmpeg, or empty when there is none. Looked up anew on every call.
    static QString findFFmpeg();
    // The fixed places tried before the search path, in order.
    static QStringList ffmpegCandidates();
    // The clip's file name from the pattern, without folder and extension.
    static QString generateFileName(const QString &pattern, const QString &baseName, int number,
                                    qint64 startMs, qint64 endMs);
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

private slots:
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessError(QProcess::ProcessError error);

private:
    QString checkCanStart(const ClipRegionStore &clips) const;
    void queueJobs(const ClipRegionStore &clips, const QString &inputFile, const QString &baseName);
    void processNextClip();
    void createProcess();
    void releaseProcess();
    bool isCurrentProcess(const QObject *object) const;
    void recordResult(const ExportResult &result, bool ranToEnd);
    QString processErrorText(QProcess::ProcessError error) const;

    QString m_outputDirectory;
    QString m_format = QStringLiteral("mp3");
    int m_bitrate = 192;
    QString m_namingPattern = QStringLiteral("{name}_clip{num}");

    QList<ExportJob> m_queue;
    QList<ExportResult> m_results;
    QProcess *m_process = nullptr;
    bool m_exporting = false;
    bool m_cancelled = false;
    int m_total = 0;
    int m_completed = 0;
    int m_currentIndex = 0;
    qint64 m_clipStartMs = 0;
    // Changes with every start and cancel, so a receiver that cancels or restarts the export
    // from inside one of our signals ends the old run's work.
    quint64 m_run = 0;
};
