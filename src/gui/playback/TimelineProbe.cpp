/*
 * Decodes a file to mono floats and scans them in 1 ms stretches for the first one that is loud
 * enough. A run begins in start, receives its data in onBufferReady and ends in finish, which
 * emits one of the two signals. Calling stop ends a run without a signal, as does a new start.
 */
#include "gui/playback/TimelineProbe.h"

#include <algorithm>
#include <cmath>

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>

TimelineProbe::TimelineProbe(QObject *parent)
    : QObject(parent)
{
}

TimelineProbe::~TimelineProbe()
{
    stop();
}

namespace {

// Mono at this rate: a millisecond's loudness from eight samples is enough to find an onset.
constexpr int kProbeRate = 8000;

} // namespace

void TimelineProbe::start(const QUrl &url, float loudness, double searchUntilMs)
{
    stop();
    wantedLoudness = loudness;
    searchLimitMs = searchUntilMs;
    decoder = new QAudioDecoder(this);
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(kProbeRate);
    decoder->setAudioFormat(format);
    connect(decoder, &QAudioDecoder::bufferReady, this, &TimelineProbe::onBufferReady);
    connect(decoder, &QAudioDecoder::finished, this, [this] { finish(false, 0.0); });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this] { finish(false, 0.0); });
    // Set before the decoder gets its source, since finish ignores an error that arrives while
    // this is false.
    running = true;
    decoder->setSource(url);
    decoder->start();
}

void TimelineProbe::stop()
{
    running = false;
    if (!decoder)
        return;
    // Disconnected first, so that stopping the decoder cannot call back into this object. It is
    // deleted later because this can run inside one of the decoder's own signals, by way of
    // onBufferReady and finish.
    disconnect(decoder, nullptr, this, nullptr);
    if (decoder->isDecoding())
        decoder->stop();
    decoder->deleteLater();
    decoder = nullptr;
}

void TimelineProbe::onBufferReady()
{
    const QAudioBuffer buffer = decoder->read();
    if (!running || !buffer.isValid())
        return;
    const float *samples = buffer.constData<float>();
    const qsizetype count =
        std::min<qsizetype>(buffer.frameCount(), buffer.byteCount() / qsizetype(sizeof(float)));
    const double startMs = double(buffer.startTime()) / 1000.0;
    constexpr int stretch = kProbeRate / 1000;
    for (qsizetype at = 0; at + stretch <= count; at += stretch) {
        float loudest = 0.0f;
        double sum = 0.0;
        for (int k = 0; k < stretch; ++k) {
            loudest = std::max(loudest, std::fabs(samples[at + k]));
            sum += std::fabs(samples[at + k]);
        }
        // A stretch with maximum 0.5 and mean 0.2 scores 0.35 + 0.06 = 0.41. Its first sample
        // gives the time: sample 400 lies 50 ms into the buffer.
        if (0.7f * loudest + 0.3f * float(sum / stretch) >= wantedLoudness) {
            finish(true, startMs + double(at) * 1000.0 / kProbeRate);
            return;
        }
    }
    // Tested after the scan, so a buffer that starts within the limit is searched to its end.
    if (startMs > searchLimitMs)
        finish(false, 0.0);
}

void TimelineProbe::finish(bool success, double streamMs)
{
    if (!running)
        return;
    // Stopped before the signal goes out, so a receiver may call start again from its slot.
    stop();
    if (success)
        emit found(streamMs);
    else
        emit notFound();
}
