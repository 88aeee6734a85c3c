#include "core/audio/WaveformLoader.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QStandardPaths>

#include "core/audio/FfmpegPeakSource.h"
#include "core/common/LogCategories.h"
#include "core/export/ExportManager.h"

WaveformLoader::WaveformLoader(QObject *parent)
    : QObject(parent)
    , m_source(new FfmpegPeakSource(this))
{
    connect(m_source, &FfmpegPeakSource::progress, this, &WaveformLoader::programProgress);
    connect(m_source, &FfmpegPeakSource::finished, this, &WaveformLoader::onProgramFinished);
    connect(m_source, &FfmpegPeakSource::failed, this, &WaveformLoader::programFailed);
}

WaveformLoader::~WaveformLoader()
{
    disconnect(m_source, nullptr, this, nullptr);
    m_source->stop();
}

QString WaveformLoader::program()
{
    const QString found = ExportManager::findFFmpeg();
    if (found.isEmpty() || !QFileInfo(found).isRelative())
        return found;
    return QStandardPaths::findExecutable(found);
}

void WaveformLoader::clear()
{
    m_source->stop();
    m_collected.clear();
    m_resampler.reset(0, 0);
    m_peaks.clear();
    m_levels = PeakPyramid();
    m_sampleCount = 0;
}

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
    if (m_source->result().sampleCount() == 0) {
        emit programFailed(tr("FFmpeg decoded no samples"));
        return;
    }
    m_collected = m_source->takeResult();
    finalize();
}

void WaveformLoader::beginSamples()
{
    m_collected.clear();
    m_resampler.reset(0, 0);
}

void WaveformLoader::appendSamples(const float *frames, qsizetype count, int sampleRate,
                                   int channels)
{
    if (sampleRate == SampleRate && channels == 1) {
        m_collected.append(frames, count);
        return;
    }
    if (m_resampler.sourceRate() != sampleRate || m_resampler.channels() != channels)
        m_resampler.reset(sampleRate, channels);
    m_resampler.feed(frames, count, m_collected);
}

void WaveformLoader::appendSamples(const qint16 *frames, qsizetype count, int sampleRate,
                                   int channels)
{
    if (m_resampler.sourceRate() != sampleRate || m_resampler.channels() != channels)
        m_resampler.reset(sampleRate, channels);
    m_resampler.feed(frames, count, m_collected);
}

void WaveformLoader::finishSamples()
{
    finalize();
}

void WaveformLoader::finalize()
{
    m_sampleCount = m_collected.sampleCount();
    if (m_sampleCount == 0) {
        qCDebug(lcAudio) << "No raw samples available, creating placeholder waveform";
        m_peaks = fallbackWave();
        m_levels = PeakPyramid();
    } else {
        qCDebug(lcAudio) << "Processing" << m_sampleCount << "raw samples into waveform";
        m_peaks = m_collected.overview();
        m_levels = m_collected.takeDetailLevels();
    }
    m_collected.clear();
    qCDebug(lcAudio) << "Waveform finalized with" << m_peaks.size() << "samples";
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
    for (int i = 0; i < PeakCount; ++i)
        values.append(0.3f * std::sin(0.1f * float(i)) + 0.1f);
    return values;
}
