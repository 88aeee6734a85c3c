#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "core/export/ExportJob.h"
#include "core/export/ExportResult.h"

// Runs the FFmpeg jobs of one export, up to a number of processes at once. Each process
// writes to a temporary file in the output folder that is moved to the clip's name only once
// complete, so a failed or cancelled clip leaves nothing behind. No widgets: a command-line
// tool drives it as the window does.
class ExportRunner : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportRunner)

public:
    explicit ExportRunner(QObject *parent = nullptr);
    ~ExportRunner() override;

    void setMaxParallel(int processes);
    int maxParallel() const { return m_maxParallel; }
    bool isRunning() const { return m_active; }
    int finishedCount() const { return m_completed; }
    int runningCount() const { return int(m_processes.size()); }

    void start(const QString &program, const QList<ExportJob> &jobs);
    // Kills every running process and removes their files; finished clips stay.
    void cancel();
    // Temporary files of the last cancel or failures that could not be removed.
    QStringList leftoverFiles() const { return m_leftovers; }

    // What is kept of a process's standard error: its end, where FFmpeg says why it stopped.
    static constexpr int ErrorTailBytes = 8192;

signals:
    void clipStarted(int index, const QString &outputFile);
    void clipFinished(int index, const ExportResult &result);
    void progress(int percent);
    // Once, with one result per job in job order; never after a cancel.
    void finished(const QList<ExportResult> &results);
    void cancelled(int finishedClips);

private:
    struct Running
    {
        int index = 0;
        QString writeFile;
        QByteArray errorTail;
        qint64 startedMs = 0;
        // The limit it was stopped at; 0 while within it.
        int timedOutMs = 0;
    };

    void launchMore();
    void launch(int index);
    void onProcessFinished(QProcess *process, int exitCode, QProcess::ExitStatus status);
    void onProcessError(QProcess *process, QProcess::ProcessError error);
    void onTimeLimit(QProcess *process, int limitMs);
    void removeWriteFile(const QString &path);
    void keepErrorTail(QProcess *process);
    ExportResult resultOfExit(const Running &running, int exitCode, QProcess::ExitStatus status);
    void record(int index, const ExportResult &result, bool ranToEnd);
    Running release(QProcess *process);

    QString m_program;
    QList<ExportJob> m_jobs;
    QList<ExportResult> m_results;
    QHash<QProcess *, Running> m_processes;
    QStringList m_leftovers;
    int m_maxParallel = 1;
    int m_next = 0;
    int m_completed = 0;
    bool m_active = false;
    bool m_launching = false;
    // Changes with every start and cancel, so a receiver that cancels or restarts from inside
    // one of our signals ends the old run's work.
    quint64 m_run = 0;
};
