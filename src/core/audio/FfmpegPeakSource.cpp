#include "core/audio/FfmpegPeakSource.h"

#include <climits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QMetaObject>

#include "core/audio/PeakSegmentReader.h"
#include "core/common/LogCategories.h"

namespace {

constexpr int kAttempts = 2;
// A silent gap this long, padded, costs less than failing a whole waveform.
constexpr int kJoinSlackDivisor = 20;

// Below glibc's mmap threshold freed memory stays resident in the heap.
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
    m_result = WaveformPeaks();
    m_failure.clear();
    m_failed = false;
    m_postedProgress = -1;
    m_reportedProgress = -1;
    m_durationMs = std::max<qint64>(durationMs, 0);

    const quint64 run = ++m_run;
    const int count = segmentCountFor(durationMs, m_parallelism);
    const auto seconds = int(std::min<qint64>((m_durationMs + 999) / 1000, INT_MAX / 2));
    const int length = count > 1 ? (seconds + count - 1) / count : 0;
    for (int k = 0; k < count; ++k) {
        PeakSegmentReader::Segment segment;
        segment.startSeconds = k * length;
        segment.lengthSeconds = k + 1 < count ? length : 0;
        segment.fileMs = m_durationMs;
        m_readers.push_back(std::make_unique<PeakSegmentReader>(
            program, path, segment, [this, run] { noteProgress(run); }));
    }
    qCDebug(lcAudio) << "FFmpeg waveform decode in" << count << "segments of" << length << "s";
    m_remaining = count;
    for (std::size_t k = 0; k < m_readers.size(); ++k)
        m_threads.emplace_back([this, k, run] { runSegment(k, run); });
}

// On the segment's own thread.
void FfmpegPeakSource::runSegment(std::size_t index, quint64 run)
{
    PeakSegmentReader &reader = *m_readers[index];
    bool decoded = false;
    // A killed or crashed run is tried once more; a second failure gives up on FFmpeg.
    for (int attempt = 1; attempt <= kAttempts && !decoded && !reader.isCancelled(); ++attempt) {
        decoded = reader.run();
        if (!decoded && !reader.isCancelled())
            qCDebug(lcAudio) << "Waveform segment" << index << "failed, attempt" << attempt
                             << reader.errorString();
    }
    if (!decoded && !reader.isCancelled() && !m_failed.exchange(true)) {
        m_failure = reader.errorString();
        for (const auto &other : m_readers)
            other->cancel();
    }
    if (--m_remaining > 0)
        return;
    // The last one to finish joins them all, still off the starting thread.
    if (!m_failed && !assemble())
        m_failed = true;
    QMetaObject::invokeMethod(
        this, [this, run] { onRunDone(run); }, Qt::QueuedConnection);
}

// Segments past the real end (a header that overstates the length) bring no samples; a short
// segment with samples after it would leave a gap and fails the decode instead.
bool FfmpegPeakSource::assemble()
{
    std::size_t used = m_readers.size();
    while (used > 1 && m_readers[used - 1]->peaks().frameCount() == 0)
        --used;
    const PeakAccumulator &first = m_readers.front()->peaks();
    const int rate = first.sampleRate();
    const int channels = first.channels();
    qint64 total = 0;
    for (std::size_t k = 0; k < used; ++k) {
        const PeakAccumulator &peaks = m_readers[k]->peaks();
        const qint64 wanted = qint64(m_readers[k]->segment().lengthSeconds) * rate;
        if (peaks.sampleRate() != rate || peaks.channels() != channels) {
            m_failure = tr("FFmpeg decoded the waveform's segments in different formats");
            return false;
        }
        if (k + 1 < used && peaks.frameCount() + rate / kJoinSlackDivisor < wanted) {
            m_failure = tr("FFmpeg decoded a waveform segment only in part");
            return false;
        }
        total += k + 1 < used ? wanted : peaks.frameCount();
    }
    // Reserved at once and each segment handed back as it is taken, so that the join never
    // holds the file's values twice.
    PeakAccumulator whole(rate, channels);
    whole.reserveFrames(total);
    for (std::size_t k = 0; k < used; ++k) {
        PeakAccumulator &peaks = m_readers[k]->peaks();
        const qint64 wanted = qint64(m_readers[k]->segment().lengthSeconds) * rate;
        const qint64 missing = k + 1 < used ? wanted - peaks.frameCount() : 0;
        whole.joinFollowing(peaks);
        // A segment a few frames short is padded so that the next one stays at its time.
        if (missing > 0) {
            const std::vector<float> silence(std::size_t(missing) * std::size_t(channels), 0.0f);
            whole.addFrames(silence.data(), missing);
        }
        peaks = PeakAccumulator();
        returnFreedMemory();
    }
    m_result = whole.takePeaks();
    return true;
}

void FfmpegPeakSource::onRunDone(quint64 run)
{
    if (run != m_run || m_threads.empty())
        return;
    joinThreads();
    m_readers.clear();
    if (m_failed) {
        const QString reason =
            m_failure.isEmpty() ? tr("FFmpeg stopped decoding the waveform") : m_failure;
        m_result = WaveformPeaks();
        emit failed(reason);
        return;
    }
    qCDebug(lcAudio) << "FFmpeg waveform decode finished:" << m_result.frameCount << "frames at"
                     << m_result.sampleRate << "Hz," << m_result.channels << "channels";
    emit finished();
}

// On a segment's thread: only a new percent crosses to the starting thread.
void FfmpegPeakSource::noteProgress(quint64 run)
{
    if (m_durationMs <= 0)
        return;
    qint64 decoded = 0;
    for (const auto &reader : m_readers)
        decoded += reader->decodedMs();
    const int percent = int(std::clamp<qint64>(decoded * 100 / m_durationMs, 0, 99));
    int posted = m_postedProgress;
    while (percent > posted) {
        if (m_postedProgress.compare_exchange_weak(posted, percent)) {
            QMetaObject::invokeMethod(
                this, [this, run, percent] { reportProgress(run, percent); }, Qt::QueuedConnection);
            return;
        }
    }
}

// Two segments' posts may cross on their way, so a smaller one that arrives late is dropped.
void FfmpegPeakSource::reportProgress(quint64 run, int percent)
{
    if (run != m_run || m_threads.empty() || percent <= m_reportedProgress)
        return;
    m_reportedProgress = percent;
    emit progress(percent);
}

void FfmpegPeakSource::stop()
{
    ++m_run;
    for (const auto &reader : m_readers)
        reader->cancel();
    joinThreads();
    m_readers.clear();
}

void FfmpegPeakSource::joinThreads()
{
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}
