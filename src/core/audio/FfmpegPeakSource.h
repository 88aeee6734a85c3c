#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QThread>

#include "core/audio/PeakAccumulator.h"

// Decodes a file for its waveform with the FFmpeg program, in segments that run in parallel.
// Each segment starts a second early and drops that second again, so that the decoder has
// settled at the join; segments are whole seconds long, so their samples line up exactly.
class FfmpegPeakSource : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FfmpegPeakSource)

public:
    // Shorter segments cost more in process starts than they save.
    static constexpr int MinSegmentSeconds = 20;
    static constexpr int PreRollSeconds = 1;

    explicit FfmpegPeakSource(QObject *parent = nullptr);
    ~FfmpegPeakSource() override;

    // program: an absolute path. durationMs of 0 or less: one segment to the end.
    void start(const QString &program, const QString &path, qint64 durationMs);
    // Kills and reaps every segment process; nothing is reported afterwards.
    void stop();
    bool isRunning() const { return !m_segments.empty(); }
    // At most this many segments run at once; the machine's core count unless set.
    void setParallelism(int segments) { m_parallelism = std::max(1, segments); }
    static int segmentCountFor(qint64 durationMs, int parallelism);
    // The peaks of the whole file, once finished() was emitted.
    const PeakAccumulator &result() const { return m_result; }
    PeakAccumulator takeResult() { return std::move(m_result); }

signals:
    void progress(int percent);
    void finished();
    void failed(const QString &reason);

private:
    struct Segment
    {
        QProcess *process = nullptr;
        PeakAccumulator peaks;
        QByteArray pending;
        QByteArray errorTail;
        int startSeconds = 0;
        int lengthSeconds = 0; // 0: to the end of the file
        int attempts = 0;
        bool done = false;
    };

    QStringList argumentsFor(const Segment &segment) const;
    void launch(std::size_t index);
    void readSamples(std::size_t index);
    void readErrors(std::size_t index);
    void onSegmentFinished(std::size_t index, int exitCode, QProcess::ExitStatus status);
    void reportProgress();
    void assemble();
    void fail(const QString &reason);
    void reap(QProcess *process);

    QString m_program;
    QString m_path;
    qint64 m_expectedSamples = 0;
    int m_lastProgress = -1;
    std::vector<Segment> m_segments;
    int m_parallelism = std::max(1, QThread::idealThreadCount());
    PeakAccumulator m_result;
};
