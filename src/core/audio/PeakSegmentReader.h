#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/audio/PeakAccumulator.h"

class QProcess;

// Decodes one segment of a file with the FFmpeg program and reduces it as it streams, blocking
// the thread that runs it. FFmpeg writes the stream's own rate and channels as float WAV, so
// that its header says what the samples are. Another thread may cancel it and read its progress.
class PeakSegmentReader
{
public:
    struct Segment
    {
        int startSeconds = 0;
        int lengthSeconds = 0; // 0: to the end of the file
        // The whole file's length, to know before the samples whether they may be kept.
        qint64 fileMs = 0;
    };

    // Called on the reading thread whenever more of the segment was reduced.
    using Progress = std::function<void()>;

    PeakSegmentReader(const QString &program, const QString &path, const Segment &segment,
                      Progress progress = {});

    // True when FFmpeg decoded the segment to its end.
    bool run();
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    qint64 decodedMs() const { return m_decodedMs; }

    const Segment &segment() const { return m_segment; }
    PeakAccumulator &peaks() { return m_peaks; }
    // FFmpeg's last words when run() failed.
    QString errorString() const { return m_error; }

    static QStringList arguments(const QString &path, const Segment &segment);

private:
    bool readHeader();
    void consume();
    void keepErrors(QProcess &process);

    QString m_program;
    QString m_path;
    Segment m_segment;
    Progress m_progress;
    PeakAccumulator m_peaks;
    QByteArray m_pending;
    QByteArray m_errorTail;
    std::vector<float> m_frames;
    bool m_headerRead = false;
    int m_frameBytes = 0;
    qint64 m_wantedFrames = -1;
    QString m_error;
    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_decodedMs{0};
};
