/*
 * Peaks come by one of two routes: the FFmpeg program, run by m_source, or samples that another
 * decoder feeds into m_collected. Both end in finalize(), which stores the waveform before it
 * emits finished(), so slots can read it at once. The fed route runs beginSamples(),
 * appendSamples() for each buffer, then finishSamples(). A program run without samples reports
 * programFailed(), while a fed run without samples gets the fallback wave.
 */
#include "core/audio/WaveformLoader.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QStandardPaths>

#include "core/audio/FfmpegPeakSource.h"
#include "core/common/FfmpegLocator.h"
#include "core/common/LogCategories.h"

WaveformLoader::WaveformLoader(QObject *parent)
    : QObject(parent)
    , m_source(new FfmpegPeakSource(this))
{
    connect(m_source, &FfmpegPeakSource::progress, this, &WaveformLoader::programProgress);
    // Progress and failure are passed straight on; success first goes through a check for an empty
    // result.
    connect(m_source, &FfmpegPeakSource::finished, this, &WaveformLoader::onProgramFinished);
    connect(m_source, &FfmpegPeakSource::failed, this, &WaveformLoader::programFailed);
}

WaveformLoader::~WaveformLoader()
{
    // Cut off before stopping, so that nothing m_source emits from here on reaches a
    // half-destroyed loader.
    disconnect(m_source, nullptr, this, nullptr);
    m_source->stop();
}

QString WaveformLoader::program()
{
    const QString found = FfmpegLocator::find();
    if (found.isEmpty() || !QFileInfo(found).isRelative())
        return found;
    // A bare program name is looked up in PATH; the result is empty when it is not there.
    return QStandardPaths::findExecutable(found);
}

void WaveformLoader::clear()
{
    m_source->stop();
    m_collected = PeakAccumulator();
    m_waveform = WaveformPeaks();
}

// The waveform held so far stays in place until finalize() replaces it or clear() drops it.
void WaveformLoader::startProgram(const QString &program, const QString &path, qint64 durationMs)
{
    qCDebug(lcAudio) << "Starting waveform decoding with" << program;
    m_source->start(program, QFileInfo(path).absoluteFilePath(), durationMs);
}

void WaveformLoader::stopProgram()
{
    m_source->stop();
}

bool WaveformLoader::isProgramRunning() const
{
    return m_source->isRunning();
}

void WaveformLoader::onProgramFinished()
{
    if (m_source->result().isEmpty()) {
        emit programFailed(tr("FFmpeg decoded no samples"));
        return;
    }
    finalize(m_source->takeResult());
}

void WaveformLoader::beginSamples()
{
    m_collected = PeakAccumulator();
}

// Until frames have arrived, each buffer sets the format anew; after that the format is fixed. If
// the first frames are 44100 Hz stereo, a later 48000 Hz buffer is refused.
bool WaveformLoader::acceptsFormat(int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0)
        return false;
    if (m_collected.frameCount() == 0)
        m_collected = PeakAccumulator(sampleRate, channels);
    return m_collected.sampleRate() == sampleRate && m_collected.channels() == channels;
}

void WaveformLoader::appendSamples(const float *frames, qsizetype count, int sampleRate,
                                   int channels)
{
    if (acceptsFormat(sampleRate, channels))
        m_collected.addFrames(frames, count);
}

// Scales to floats from -1 up to just under 1: -32768 becomes -1.0 and 16384 becomes 0.5.
// m_converted is kept between buffers to save allocations.
void WaveformLoader::appendSamples(const qint16 *frames, qsizetype count, int sampleRate,
                                   int channels)
{
    if (!acceptsFormat(sampleRate, channels))
        return;
    m_converted.resize(std::size_t(count) * std::size_t(channels));
    for (std::size_t i = 0; i < m_converted.size(); ++i)
        m_converted[i] = float(frames[i]) / 32768.0f;
    m_collected.addFrames(m_converted.data(), count);
}

void WaveformLoader::finishSamples()
{
    finalize(m_collected.takePeaks());
    m_collected = PeakAccumulator();
    // Assigning a new vector gives the memory back, which clear() would not.
    m_converted = std::vector<float>();
}

void WaveformLoader::finalize(WaveformPeaks peaks)
{
    m_waveform = std::move(peaks);
    if (m_waveform.isEmpty()) {
        qCDebug(lcAudio) << "No raw samples available, creating placeholder waveform";
        // Only the overview is filled, so frameCount and the duration stay 0 although peaks() has
        // values to draw.
        m_waveform = WaveformPeaks();
        m_waveform.overview = fallbackWave();
    } else {
        qCDebug(lcAudio) << "Processing" << m_waveform.frameCount << "frames of"
                         << m_waveform.channels << "channels at" << m_waveform.sampleRate
                         << "Hz into waveform";
    }
    qCDebug(lcAudio) << "Waveform finalized with" << m_waveform.overview.size() << "samples";
    emit finished();
}

QList<float> WaveformLoader::reducePeaks(const QList<float> &rawSamples)
{
    return PeakReducer::reduce(rawSamples);
}

QList<float> WaveformLoader::loadingPlaceholder()
{
    QList<float> values;
    values.reserve(PeakCount);
    for (int i = 0; i < PeakCount; ++i) {
        const float t = float(i) / float(PeakCount);
        const float envelope = std::sin(5.0f * t) * 0.5f + 0.5f;
        // The ripple runs between -0.1 and 0.5 and fabs folds the negative part up. The floor of
        // 0.05 below keeps every value visible; the first one is 0.2.
        float value = std::fabs(envelope * (std::sin(80.0f * t) * 0.3f) + 0.2f);
        value = std::min(value, 0.8f);
        values.append(std::max(value, 0.05f));
    }
    return values;
}

QList<float> WaveformLoader::fallbackWave()
{
    QList<float> values;
    values.reserve(PeakCount);
    // Swings between about -0.2 and 0.4, repeating every 63 values or so; unlike the loading
    // placeholder it goes below zero.
    for (int i = 0; i < PeakCount; ++i)
        values.append(0.3f * std::sin(0.1f * float(i)) + 0.1f);
    return values;
}
