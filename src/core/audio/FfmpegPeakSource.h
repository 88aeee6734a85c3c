#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QThread>

#include "core/audio/WaveformPeaks.h"

class PeakSegmentReader;

// Decodes a file for its waveform with the FFmpeg program, in segments that run in parallel,
// each read and reduced on a thread of its own; the thread that started it only hears of each
// new percent of progress and of the finished peaks. Each segment starts a second early and drops
// that second again, so that the decoder has settled at the join; segments are whole seconds long,
// so their samples line up exactly.
class FfmpegPeakSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FfmpegPeakSource)

public:
    // Shorter segments cost more in process starts than they save.
    static constexpr int MinSegmentSeconds = 20;

    explicit FfmpegPeakSource(QObject *parent = nullptr);
    ~FfmpegPeakSource() override;

    // program: an absolute path. durationMs of 0 or less: one segment to the end.
    void start(const QString &program, const QString &path, qint64 durationMs);
    // Kills and reaps every segment process; nothing is reported afterwards.
    void stop();
    bool isRunning() const { return !m_threads.empty(); }
    // At most this many segments run at once; the machine's core count unless set.
    void setParallelism(int segments) { m_parallelism = std::max(1, segments); }
    static int segmentCountFor(qint64 durationMs, int parallelism);
    // The peaks of the whole file, once finished() was emitted.
    const WaveformPeaks &result() const { return m_result; }
    WaveformPeaks takeResult() { return std::move(m_result); }

signals:
    void progress(int percent);
    void finished();
    void failed(const QString &reason);

private:
    void runSegment(std::size_t index, quint64 run);
    bool assemble();
    void onRunDone(quint64 run);
    void noteProgress(quint64 run);
    void reportProgress(quint64 run, int percent);
    void joinThreads();

    qint64 m_durationMs = 0;
    std::atomic<int> m_postedProgress{-1};
    int m_reportedProgress = -1;
    int m_parallelism = std::max(1, QThread::idealThreadCount());
    std::vector<std::unique_ptr<PeakSegmentReader>> m_readers;
    std::vector<std::thread> m_threads;
    std::atomic<int> m_remaining{0};
    std::atomic<bool> m_failed{false};
    quint64 m_run = 0;
    QString m_failure;
    WaveformPeaks m_result;
};
