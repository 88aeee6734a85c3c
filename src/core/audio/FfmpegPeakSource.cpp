#include "core/audio/FfmpegPeakSource.h"

#include <algorithm>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QThread>

#include "core/common/LogCategories.h"

namespace {

constexpr qsizetype kErrorTailBytes = 2048;
constexpr int kReapWaitMs = 2000;
// A segment may end this many samples early through decoder rounding at the file's end.
constexpr qint64 kJoinSlackSamples = PeakAccumulator::SampleRate / 20;

qint64 samplesPerSecond()
{
    return PeakAccumulator::SampleRate;
}

// Below glibc's mmap threshold freed memory stays resident in the heap, and GStreamer raises
// that threshold to megabytes when it frees a large block (an MP4 file's index, for one).
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

FfmpegPeakSource::FfmpegPeakSource(QObject *parent)
    : QObject(parent)
{
}

FfmpegPeakSource::~FfmpegPeakSource()
{
    stop();
}

int FfmpegPeakSource::segmentCountFor(qint64 durationMs, int parallelism)
{
    if (durationMs <= 0)
        return 1;
    const qint64 byLength = durationMs / (qint64(MinSegmentSeconds) * 1000);
    return int(std::clamp<qint64>(byLength, 1, std::max(1, parallelism)));
}

void FfmpegPeakSource::start(const QString &program, const QString &path, qint64 durationMs)
{
    stop();
    m_program = program;
    m_path = path;
    m_result.clear();
    m_lastProgress = -1;
    m_expectedSamples = std::max<qint64>(durationMs, 0) * samplesPerSecond() / 1000;

    const int count = segmentCountFor(durationMs, m_parallelism);
    const auto seconds = int(std::min<qint64>((durationMs + 999) / 1000, INT_MAX / 2));
    const int length = count > 1 ? (seconds + count - 1) / count : 0;
    m_segments.resize(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        m_segments[std::size_t(k)].startSeconds = k * length;
        m_segments[std::size_t(k)].lengthSeconds = k + 1 < count ? length : 0;
    }
    qCDebug(lcAudio) << "FFmpeg waveform decode in" << count << "segments of" << length << "s";
    for (std::size_t k = 0; k < m_segments.size(); ++k)
        launch(k);
}

QStringList FfmpegPeakSource::argumentsFor(const Segment &segment) const
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                          QStringLiteral("-loglevel"), QStringLiteral("error")};
    if (segment.startSeconds > 0)
        arguments << QStringLiteral("-ss")
                  << QString::number(segment.startSeconds - PreRollSeconds);
    arguments << QStringLiteral("-i") << m_path;
    if (segment.startSeconds > 0)
        arguments << QStringLiteral("-ss") << QString::number(PreRollSeconds);
    if (segment.lengthSeconds > 0)
        arguments << QStringLiteral("-t") << QString::number(segment.lengthSeconds);
    arguments << QStringLiteral("-map") << QStringLiteral("0:a:0") << QStringLiteral("-ac")
              << QStringLiteral("1") << QStringLiteral("-ar")
              << QString::number(PeakAccumulator::SampleRate) << QStringLiteral("-f")
              << QStringLiteral("f32le") << QStringLiteral("-");
    return arguments;
}

void FfmpegPeakSource::launch(std::size_t index)
{
    Segment &segment = m_segments[index];
    segment.peaks.clear();
    // Parallel segments would each hold their magnitudes at once; a long file needs none.
    if (m_expectedSamples > PeakAccumulator::ExactLimit)
        segment.peaks.keepNoSamples();
    segment.pending.clear();
    segment.errorTail.clear();
    segment.done = false;
    ++segment.attempts;
    auto *process = new QProcess(this);
    segment.process = process;
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, index] { readSamples(index); });
    connect(process, &QProcess::readyReadStandardError, this, [this, index] { readErrors(index); });
    connect(process, &QProcess::finished, this,
            [this, index](int exitCode, QProcess::ExitStatus status) {
                onSegmentFinished(index, exitCode, status);
            });
    connect(process, &QProcess::errorOccurred, this, [this, index](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onSegmentFinished(index, -1, QProcess::CrashExit);
    });
    process->start(m_program, argumentsFor(segment), QIODevice::ReadOnly);
}

void FfmpegPeakSource::readSamples(std::size_t index)
{
    Segment &segment = m_segments[index];
    segment.pending.append(segment.process->readAllStandardOutput());
    const qsizetype available = segment.pending.size() / qsizetype(sizeof(float));
    qsizetype wanted = available;
    if (segment.lengthSeconds > 0) {
        const qsizetype room =
            qsizetype(segment.lengthSeconds) * samplesPerSecond() - segment.peaks.sampleCount();
        wanted = std::clamp<qsizetype>(room, 0, available);
    }
    if (wanted > 0) {
        std::vector<float> samples(static_cast<std::size_t>(wanted));
        std::memcpy(samples.data(), segment.pending.constData(),
                    std::size_t(wanted) * sizeof(float));
        segment.peaks.append(samples.data(), wanted);
    }
    segment.pending.remove(0, available * qsizetype(sizeof(float)));
    reportProgress();
}

void FfmpegPeakSource::readErrors(std::size_t index)
{
    Segment &segment = m_segments[index];
    segment.errorTail.append(segment.process->readAllStandardError());
    if (segment.errorTail.size() > kErrorTailBytes)
        segment.errorTail.remove(0, segment.errorTail.size() - kErrorTailBytes);
}

void FfmpegPeakSource::onSegmentFinished(std::size_t index, int exitCode,
                                         QProcess::ExitStatus status)
{
    Segment &segment = m_segments[index];
    if (segment.done || !segment.process)
        return;
    if (status == QProcess::NormalExit)
        readSamples(index);
    reap(segment.process);
    segment.process = nullptr;
    if (status != QProcess::NormalExit || exitCode != 0) {
        const QString reason = QString::fromUtf8(segment.errorTail).trimmed();
        qCDebug(lcAudio) << "Waveform segment" << index << "failed, attempt" << segment.attempts
                         << reason;
        // A killed or crashed run is tried once more; a second failure gives up on FFmpeg.
        if (segment.attempts < 2) {
            launch(index);
            return;
        }
        fail(reason.isEmpty() ? tr("FFmpeg stopped decoding the waveform") : reason);
        return;
    }
    segment.done = true;
    if (std::all_of(m_segments.cbegin(), m_segments.cend(),
                    [](const Segment &s) { return s.done; }))
        assemble();
}

void FfmpegPeakSource::reportProgress()
{
    if (m_expectedSamples <= 0)
        return;
    qint64 decoded = 0;
    for (const Segment &segment : m_segments)
        decoded += segment.peaks.sampleCount();
    const int percent = int(std::clamp<qint64>(decoded * 100 / m_expectedSamples, 0, 99));
    if (percent == m_lastProgress)
        return;
    m_lastProgress = percent;
    emit progress(percent);
}

// Segments past the real end (a header that overstates the length) bring no samples; a short
// segment with samples after it would leave a gap and fails the decode instead.
void FfmpegPeakSource::assemble()
{
    std::size_t used = m_segments.size();
    while (used > 1 && m_segments[used - 1].peaks.sampleCount() == 0)
        --used;
    for (std::size_t k = 0; k + 1 < used; ++k) {
        const qint64 wanted = qint64(m_segments[k].lengthSeconds) * samplesPerSecond();
        if (m_segments[k].peaks.sampleCount() + kJoinSlackSamples < wanted) {
            fail(tr("FFmpeg decoded a waveform segment only in part"));
            return;
        }
    }
    qint64 total = 0;
    for (std::size_t k = 0; k < used; ++k)
        total += k + 1 < used ? qint64(m_segments[k].lengthSeconds) * samplesPerSecond()
                              : m_segments[k].peaks.sampleCount();
    // Reserved at once and each segment handed back as it is taken, so that the join never
    // holds the file's values twice.
    PeakAccumulator whole;
    whole.reserve(total);
    for (std::size_t k = 0; k < used; ++k) {
        Segment &segment = m_segments[k];
        const qint64 wanted = qint64(segment.lengthSeconds) * samplesPerSecond();
        whole.appendFollowing(segment.peaks);
        // A segment a few samples short is padded so that the next one stays at its time.
        if (k + 1 < used && segment.peaks.sampleCount() < wanted) {
            const std::vector<float> silence(std::size_t(wanted - segment.peaks.sampleCount()),
                                             0.0f);
            whole.append(silence.data(), qsizetype(silence.size()));
        }
        segment.peaks.clear();
        returnFreedMemory();
    }
    m_segments.clear();
    m_result = std::move(whole);
    qCDebug(lcAudio) << "FFmpeg waveform decode finished:" << m_result.sampleCount() << "samples";
    emit finished();
}

void FfmpegPeakSource::fail(const QString &reason)
{
    stop();
    emit failed(reason);
}

void FfmpegPeakSource::stop()
{
    for (Segment &segment : m_segments) {
        if (segment.process)
            reap(segment.process);
        segment.process = nullptr;
    }
    m_segments.clear();
}

void FfmpegPeakSource::reap(QProcess *process)
{
    disconnect(process, nullptr, this, nullptr);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kReapWaitMs);
    }
    process->deleteLater();
}
