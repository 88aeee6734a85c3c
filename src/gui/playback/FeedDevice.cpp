/*
 * Serves the audio output's pulls from the playback feed. Each read takes whole frames from the
 * feed as floats into a reused buffer, converts them to the output's sample format and adds them
 * to the delivered count.
 */
#include "gui/playback/FeedDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/audio/PlaybackFeed.h"

namespace {

template<typename Sample> void toIntegers(const float *values, std::size_t count, char *out)
{
    // In double, because a float would round the 32-bit maximum up to 2147483648, which no longer
    // fits the type. Full scale is symmetric: for 16 bits, 1.0 gives 32767 and -1.0 gives -32767.
    constexpr double scale = double(std::numeric_limits<Sample>::max());
    auto *samples = reinterpret_cast<Sample *>(out);
    for (std::size_t i = 0; i < count; ++i) {
        const double value = std::clamp(double(values[i]), -1.0, 1.0) * scale;
        samples[i] = Sample(std::lround(value));
    }
}

} // namespace

FeedDevice::FeedDevice(PlaybackFeed *feed, QObject *parent)
    : QIODevice(parent)
    , m_feed(feed)
{
}

qint64 FeedDevice::bytesAvailable() const
{
    return QIODevice::bytesAvailable();
}

qint64 FeedDevice::readData(char *data, qint64 maxSize)
{
    const int bytesPerFrame = m_format.bytesPerFrame();
    const int channels = m_format.channelCount();
    // A format not yet set has zero bytes per frame, which would divide by zero below.
    if (bytesPerFrame <= 0 || channels <= 0)
        return 0;
    const qint64 wanted = maxSize / bytesPerFrame;
    m_buffer.resize(std::size_t(wanted * channels));
    const qint64 frames = m_feed->read(m_buffer.data(), wanted);
    const std::size_t values = std::size_t(frames * channels);
    switch (m_format.sampleFormat()) {
    case QAudioFormat::Float:
        std::memcpy(data, m_buffer.data(), values * sizeof(float));
        break;
    case QAudioFormat::Int32:
        toIntegers<qint32>(m_buffer.data(), values, data);
        break;
    case QAudioFormat::Int16:
        toIntegers<qint16>(m_buffer.data(), values, data);
        break;
    default:
        // Unsigned 8-bit samples rest at 128, so -1.0 becomes 1, silence 128 and 1.0 becomes 255.
        for (std::size_t i = 0; i < values; ++i)
            data[i] = char(std::lround(std::clamp(m_buffer[i], -1.0f, 1.0f) * 127.0f) + 128);
        break;
    }
    m_delivered += frames;
    return frames * bytesPerFrame;
}

qint64 FeedDevice::writeData(const char *, qint64)
{
    return -1;
}
