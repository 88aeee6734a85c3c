#pragma once

#include <vector>

#include <QList>
#include <QObject>
#include <QString>

#include "core/audio/PeakAccumulator.h"
#include "core/audio/PeakPyramid.h"
#include "core/audio/PeakReducer.h"
#include "core/audio/WaveformPeaks.h"

class FfmpegPeakSource;

// Builds the waveform of one file: its peaks list, its detail levels and a stereo file's
// channel lanes, at the file's own rate and from every channel. Decodes with the FFmpeg
// program where it is found; another decoder can feed its samples in instead.
class WaveformLoader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaveformLoader)

public:
    // Length of every finished peaks list and of both placeholders.
    static constexpr int PeakCount = PeakReducer::PeakCount;

    explicit WaveformLoader(QObject *parent = nullptr);
    ~WaveformLoader() override;

    // The FFmpeg program the loader decodes with, absolute; empty when none is found.
    static QString program();
    // Stops any decoding and forgets the previous file's waveform.
    void clear();
    // Decodes with the FFmpeg program; durationMs splits the file into parallel segments.
    void startProgram(const QString &program, const QString &path, qint64 durationMs);
    void stopProgram();
    bool isProgramRunning() const;

    // Samples from another decoder: interleaved frames at the file's rate, then finishSamples().
    // The first buffer sets the format; a later one in another format is left out.
    void beginSamples();
    void appendSamples(const float *frames, qsizetype count, int sampleRate, int channels);
    void appendSamples(const qint16 *frames, qsizetype count, int sampleRate, int channels);
    // Reduces what was collected (the fallback wave without samples) and reports finished().
    void finishSamples();

    // The finished waveform; empty until finished().
    const QList<float> &peaks() const { return m_waveform.overview; }
    const PeakPyramid &detailLevels() const { return m_waveform.levels; }
    // One per channel of a stereo file; empty otherwise.
    const QList<PeakPyramid> &channelLevels() const { return m_waveform.channelLevels; }
    const RmsTracks &rmsTracks() const { return m_waveform.rms; }
    // The length of what was decoded, exact to the millisecond.
    qint64 decodedMs() const { return m_waveform.durationMs(); }
    // Frames collected so far by a feeding decoder.
    qsizetype collectedCount() const { return m_collected.frameCount(); }
    // Memory still held for raw samples, in values; zero once the waveform is finished.
    qsizetype rawSampleCapacity() const { return m_collected.rawCapacity(); }

    // Raw sample magnitudes to at most PeakCount loudness values (0.7 max + 0.3 mean per slice).
    static QList<float> reducePeaks(const QList<float> &rawSamples);
    // Shown while the decoder is still running.
    static QList<float> loadingPlaceholder();
    // Shown when the decoder produced no sample at all.
    static QList<float> fallbackWave();

signals:
    // Of the program's decoding, 0 to 100.
    void programProgress(int percent);
    void finished();
    void programFailed(const QString &reason);

private:
    void onProgramFinished();

    FfmpegPeakSource *m_source = nullptr;
    bool acceptsFormat(int sampleRate, int channels);
    void finalize(WaveformPeaks peaks);

    PeakAccumulator m_collected;
    std::vector<float> m_converted;
    WaveformPeaks m_waveform;
};
