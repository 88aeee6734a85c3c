/*
 * Runs FFmpeg for one segment and feeds its WAV output to a PeakAccumulator. run() collects bytes
 * in m_pending and calls consume(), which waits for readHeader() to find the format and then
 * passes on whole frames, leaving a cut one for the next call. The rest of the output is read once
 * the process has ended, and its exit code decides success. While run() works, other threads
 * should use just cancel(), isCancelled() and decodedMs(), which rest on atomics.
 */
#include "core/audio/PeakSegmentReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <QProcess>
#include <QThread>
#include <QtEndian>

namespace {

constexpr qsizetype kErrorTailBytes = 2048;
constexpr int kStartWaitMs = 10000;
// Also limits how long a cancel can go unnoticed while FFmpeg is silent.
constexpr int kPollMs = 50;
// FFmpeg writes a few kB at a time; a wide pipe and a short nap let each wake-up take a lot.
constexpr int kPipeBytes = 256 * 1024;
constexpr qsizetype kBlockBytes = 256 * 1024;
constexpr int kNapMs = 3;
constexpr int kRiffHeaderBytes = 12;
constexpr int kChunkHeaderBytes = 8;
constexpr int kFormatBytes = 16;
constexpr int kFloatBits = 32;

quint32 readU32(const char *at)
{
    return qFromLittleEndian<quint32>(at);
}

quint16 readU16(const char *at)
{
    return qFromLittleEndian<quint16>(at);
}

} // namespace

PeakSegmentReader::PeakSegmentReader(const QString &program, const QString &path,
                                     const Segment &segment, Progress progress)
    : m_program(program)
    , m_path(path)
    , m_segment(segment)
    , m_progress(std::move(progress))
{
}

QStringList PeakSegmentReader::arguments(const QString &path, const Segment &segment)
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                          QStringLiteral("-loglevel"), QStringLiteral("error")};
    // The place of each option matters: before -i it seeks in the input, after it it cuts the
    // decoded output. A start of 60 gives -ss 59, the file, then -ss 1.
    if (segment.startSeconds > 0)
        arguments << QStringLiteral("-ss") << QString::number(segment.startSeconds - 1);
    arguments << QStringLiteral("-i") << path;
    // A second of pre-roll, dropped again, so that the decoder has settled at the join.
    if (segment.startSeconds > 0)
        arguments << QStringLiteral("-ss") << QStringLiteral("1");
    if (segment.lengthSeconds > 0)
        arguments << QStringLiteral("-t") << QString::number(segment.lengthSeconds);
    arguments << QStringLiteral("-map") << QStringLiteral("0:a:0")
              << QStringLiteral("-map_metadata") << QStringLiteral("-1") << QStringLiteral("-c:a")
              << QStringLiteral("pcm_f32le") << QStringLiteral("-f") << QStringLiteral("wav")
              << QStringLiteral("-");
    return arguments;
}

bool PeakSegmentReader::run()
{
    // Clears what an earlier run left, but not m_cancelled: a reader cancelled before or during a
    // run stays cancelled.
    m_pending.clear();
    m_errorTail.clear();
    m_error.clear();
    m_headerRead = false;
    m_peaks = PeakAccumulator();
    m_decodedMs = 0;

    QProcess process;
    // Runs in the child between fork and exec, where just async-signal-safe calls such as fcntl
    // are allowed. The result is ignored, as a refused size merely leaves the pipe as it was.
    process.setChildProcessModifier([] { ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kPipeBytes); });
    process.start(m_program, arguments(m_path, m_segment), QIODevice::ReadOnly);
    if (!process.waitForStarted(kStartWaitMs)) {
        m_error = process.errorString();
        return false;
    }
    while (!m_cancelled) {
        const bool arrived = process.waitForReadyRead(kPollMs);
        keepErrors(process);
        // No data alone may just mean that the poll timed out, so the loop ends when the process
        // has stopped as well.
        if (!arrived && process.state() == QProcess::NotRunning)
            break;
        // Smaller amounts stay in the buffer of QProcess; what is still there at the end is read
        // after the loop.
        if (process.bytesAvailable() < kBlockBytes) {
            if (arrived)
                QThread::msleep(kNapMs);
            continue;
        }
        m_pending.append(process.readAll());
        consume();
    }
    if (m_cancelled) {
        process.kill();
        // Waits for the killed process, so that none is still running when the QProcess is
        // destroyed.
        process.waitForFinished(-1);
        return false;
    }
    process.waitForFinished(-1);
    keepErrors(process);
    m_pending.append(process.readAll());
    consume();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = QString::fromUtf8(m_errorTail).trimmed();
        return false;
    }
    if (!m_headerRead) {
        m_error = QStringLiteral("FFmpeg wrote no audio");
        return false;
    }
    return true;
}

void PeakSegmentReader::keepErrors(QProcess &process)
{
    // Read on each pass, so the error text does not pile up in QProcess, and cut to its end, where
    // the final message stands.
    m_errorTail.append(process.readAllStandardError());
    if (m_errorTail.size() > kErrorTailBytes)
        m_errorTail.remove(0, m_errorTail.size() - kErrorTailBytes);
}

// RIFF, WAVE, then chunks up to "data"; on a pipe FFmpeg leaves the sizes open.
bool PeakSegmentReader::readHeader()
{
    if (m_pending.size() < kRiffHeaderBytes)
        return false;
    qsizetype at = kRiffHeaderBytes;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    // Nothing leaves m_pending before the data chunk is found, so a header that arrives in pieces
    // is simply parsed again from the start.
    while (at + kChunkHeaderBytes <= m_pending.size()) {
        const char *chunk = m_pending.constData() + at;
        const quint32 size = readU32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (rate <= 0 || channels <= 0 || bits != kFloatBits) {
                m_error = QStringLiteral("FFmpeg wrote an unexpected sample format");
                return false;
            }
            m_pending.remove(0, at + kChunkHeaderBytes);
            m_headerRead = true;
            m_frameBytes = channels * int(sizeof(float));
            m_peaks = PeakAccumulator(rate, channels);
            // -1 stands for no limit, when the segment runs to the end of the file.
            m_wantedFrames =
                m_segment.lengthSeconds > 0 ? qint64(m_segment.lengthSeconds) * rate : -1;
            // Parallel segments would each hold their magnitudes at once; a long file needs none.
            if (m_segment.fileMs * rate / 1000 > PeakAccumulator::ExactLimit)
                m_peaks.keepNoSamples();
            // Reserved once, so that growing lists never hold twice their values.
            const qint64 lengthMs = m_segment.lengthSeconds > 0
                                        ? qint64(m_segment.lengthSeconds) * 1000
                                        : m_segment.fileMs - qint64(m_segment.startSeconds) * 1000;
            // keepNoSamples() has to come first, since reserveFrames() makes room for magnitudes
            // while they are kept. One second is added as slack: 30 s at 44.1 kHz reserves
            // 1,323,000 + 44,100 frames.
            if (lengthMs > 0)
                m_peaks.reserveFrames(qsizetype(lengthMs * rate / 1000 + rate));
            return true;
        }
        // RIFF chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1.
        const qsizetype next = at + kChunkHeaderBytes + qsizetype(size) + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < kFormatBytes || at + kChunkHeaderBytes + kFormatBytes > m_pending.size())
                return false;
            channels = readU16(chunk + 10);
            rate = int(readU32(chunk + 12));
            bits = readU16(chunk + 22);
        }
        at = next;
    }
    return false;
}

void PeakSegmentReader::consume()
{
    if (!m_headerRead && !readHeader())
        return;
    qsizetype frames = m_pending.size() / m_frameBytes;
    // Frames beyond the segment's length are left out, so it ends exactly on its second and the
    // next one lines up. With 441,000 wanted and 440,900 taken, a batch of 4096 adds 100.
    if (m_wantedFrames >= 0)
        frames = std::clamp<qsizetype>(m_wantedFrames - m_peaks.frameCount(), 0, frames);
    if (frames > 0) {
        const int channels = m_peaks.channels();
        m_frames.resize(std::size_t(frames) * std::size_t(channels));
        // Copied because the bytes in a QByteArray need not be aligned for float.
        std::memcpy(m_frames.data(), m_pending.constData(), m_frames.size() * sizeof(float));
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
        for (float &value : m_frames)
            value = qFromLittleEndian(value);
#endif
        m_peaks.addFrames(m_frames.data(), frames);
        // Set before the callback, which can then read the new position through decodedMs().
        m_decodedMs = m_peaks.frameCount() * 1000 / m_peaks.sampleRate();
        if (m_progress)
            m_progress();
    }
    // Removes all whole frames, including any surplus left out above, and keeps the bytes of a cut
    // frame until the rest arrives.
    m_pending.remove(0, (m_pending.size() / m_frameBytes) * m_frameBytes);
}
