/*
 * A worker thread turns the current request into decoded chunks, through the tempo filter when the
 * speed is not 1, and appends them to a queue that read() empties. m_mutex guards the queue, the
 * flags and the request, while m_decoderMutex guards the decoder and the filter, so slow decoding
 * does not hold up read(). Both start() and halt() raise m_generation, and the worker drops what
 * it made under an older number. Where both mutexes are held, m_decoderMutex comes first; the
 * worker lets go of m_mutex before taking the other.
 */
#include "core/audio/PlaybackFeed.h"

#include <algorithm>
#include <cstring>

#include <QMetaObject>

namespace {

// Decoded ahead of the output; enough to ride out a busy moment, little enough to seek fast.
constexpr int kQueueMs = 400;
constexpr int kChunkMs = 20;

} // namespace

PlaybackFeed::PlaybackFeed(QObject *parent)
    : QObject(parent)
{
    // Started in the body, not in an initializer, so that the members run() uses are already
    // constructed.
    m_thread = std::thread([this] { run(); });
}

PlaybackFeed::~PlaybackFeed()
{
    {
        // Without the mutex the worker could test the flag just before this and then sleep through
        // the notify.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool PlaybackFeed::open(const QString &path, int outputRate, int outputChannels, QString *error)
{
    halt();
    // Waits for a chunk in progress; halt() has already made its result stale.
    std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
    m_tempo.close();
    const bool opened =
        m_decoder.open(path, error) && m_decoder.setOutput(outputRate, std::max(outputChannels, 1));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sourceRate = opened ? m_decoder.sourceRate() : 0;
    m_outputRate = outputRate;
    // At least 1, because queuedFrames() divides by it.
    m_outputChannels = std::max(outputChannels, 1);
    if (!opened)
        m_decoder.close();
    return opened;
}

void PlaybackFeed::close()
{
    halt();
    std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
    m_tempo.close();
    m_decoder.close();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sourceRate = 0;
}

// Only records the request: the seek happens on the worker, so the caller does not wait for the
// decoder.
void PlaybackFeed::start(const Request &request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_generation;
        m_request = request;
        m_requestPending = true;
        m_active = false;
        m_endDecoded = false;
        m_primedSent = false;
        m_queue.clear();
        m_queueHead = 0;
    }
    m_wake.notify_all();
}

void PlaybackFeed::halt()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_requestPending = false;
    m_active = false;
    m_endDecoded = false;
    m_queue.clear();
    m_queueHead = 0;
}

// The caller holds m_mutex. The queue counts single values, so 1920 unread ones in stereo are 960
// frames.
std::size_t PlaybackFeed::queuedFrames() const
{
    return (m_queue.size() - m_queueHead) / std::size_t(m_outputChannels);
}

qint64 PlaybackFeed::read(float *frames, qint64 maxFrames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 count = std::min<qint64>(maxFrames, qint64(queuedFrames()));
    if (count <= 0)
        return 0;
    const std::size_t values = std::size_t(count) * std::size_t(m_outputChannels);
    std::memcpy(frames, m_queue.data() + m_queueHead, values * sizeof(float));
    m_queueHead += values;
    if (m_queueHead == m_queue.size()) {
        m_queue.clear();
        m_queueHead = 0;
    }
    // There is room again for a worker asleep on a full queue.
    m_wake.notify_all();
    return count;
}

bool PlaybackFeed::isDrained() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_endDecoded && !m_requestPending && queuedFrames() == 0;
}

void PlaybackFeed::run()
{
    std::vector<float> chunk;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] {
            // 19200 frames at 48000 Hz. The test comes before the decoding, so a chunk may take
            // the queue past it.
            const std::size_t capacity = std::size_t(m_outputRate) * kQueueMs / 1000;
            return m_quit || m_requestPending || (m_active && queuedFrames() < capacity);
        });
        if (m_quit)
            return;
        if (m_requestPending) {
            beginRequest(lock);
            continue;
        }
        const unsigned generation = m_generation;
        lock.unlock();
        chunk.clear();
        bool more = false;
        {
            std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
            more = decodeChunk(chunk);
        }
        lock.lock();
        // A start() or halt() came while the mutex was free: this chunk belongs to the old
        // position and must not enter the new queue.
        if (generation != m_generation || !m_active)
            continue;
        append(chunk);
        if (!more) {
            m_endDecoded = true;
            m_active = false;
        }
        // 960 frames at 48000 Hz; a request shorter than that is primed by its end instead.
        const std::size_t primeFrames = std::size_t(m_outputRate) * kChunkMs / 1000;
        if (!m_primedSent && (queuedFrames() >= primeFrames || m_endDecoded)) {
            m_primedSent = true;
            announcePrimed(generation);
        }
    }
}

// Called with m_mutex held, so the lambda must be queued: it takes the mutex itself, later, in
// this object's thread. A start() or halt() may come in between, hence the second look at the
// generation. The signal goes out after unlocking, so a slot can call back into the feed.
void PlaybackFeed::announcePrimed(unsigned generation)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            bool current = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                current = generation == m_generation;
            }
            if (current)
                emit primed();
        },
        Qt::QueuedConnection);
}

void PlaybackFeed::beginRequest(std::unique_lock<std::mutex> &lock)
{
    const Request request = m_request;
    const unsigned generation = m_generation;
    m_requestPending = false;
    lock.unlock();
    bool ready = false;
    {
        std::lock_guard<std::mutex> decoderLock(m_decoderMutex);
        m_current = request;
        ready = m_decoder.isOpen() && m_decoder.seek(request.startFrame);
        if (ready && request.speed != 1.0)
            ready = m_tempo.open(m_decoder.outputRate(), m_decoder.outputChannels(),
                                 std::clamp(request.speed, 0.5, 2.0));
        else
            m_tempo.close();
    }
    lock.lock();
    if (generation != m_generation)
        return;
    m_active = ready;
    // A failed seek or filter counts as a request already at its end, and is still announced, so
    // whoever waits for primed() is not left waiting.
    m_endDecoded = !ready;
    if (!ready && !m_primedSent) {
        m_primedSent = true;
        announcePrimed(generation);
    }
}

bool PlaybackFeed::decodeChunk(std::vector<float> &chunk)
{
    m_raw.clear();
    // Values, not frames: 48000 * 20 / 1000 * 2 = 1920 in stereo.
    const std::size_t wanted = std::size_t(m_decoder.outputRate()) * kChunkMs / 1000 *
                               std::size_t(m_decoder.outputChannels());
    bool more = true;
    int emptyLoops = 0;
    while (more && m_raw.size() < wanted) {
        const std::size_t before = m_raw.size();
        more = m_decoder.decodeInto(m_raw, m_current.endFrame);
        // The jump back happens within the chunk, so the tempo filter gets the frames on both
        // sides of it as one stream.
        if (!more && m_current.loop && emptyLoops < 2) {
            // A region that yields nothing would loop for ever.
            emptyLoops = m_raw.size() == before ? emptyLoops + 1 : 0;
            more = m_decoder.seek(m_current.startFrame);
        }
    }
    if (!m_tempo.isOpen()) {
        chunk.swap(m_raw);
        return more;
    }
    m_tempo.process(m_raw.data(), int(m_raw.size() / std::size_t(m_decoder.outputChannels())),
                    chunk);
    if (!more)
        m_tempo.finish(chunk);
    return more;
}

void PlaybackFeed::append(const std::vector<float> &chunk)
{
    // Read values are erased once they make up half the queue, which keeps the moving cheap: with
    // 600 of 1000 read, 400 move.
    if (m_queueHead > 0 && m_queueHead >= m_queue.size() / 2) {
        m_queue.erase(m_queue.begin(), m_queue.begin() + std::ptrdiff_t(m_queueHead));
        m_queueHead = 0;
    }
    m_queue.insert(m_queue.end(), chunk.begin(), chunk.end());
}
