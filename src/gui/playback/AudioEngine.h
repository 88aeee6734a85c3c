#pragma once

#include <QAudioDecoder>
#include <QList>
#include <QMediaPlayer>
#include <QObject>

#include "core/audio/AudioFormatProbe.h"
#include "core/audio/AudioInfo.h"
#include "core/audio/WaveformLoader.h"

class TimelineProbe;
class QAudioBuffer;
class QAudioOutput;
class QTimer;

// Plays the loaded file and has its waveform built (WaveformLoader): with the FFmpeg program where
// it is found, else from Qt Multimedia's decoder.
class AudioEngine : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AudioEngine)

public:
    // Length of every finished peaks list and of both placeholders.
    static constexpr int PeakCount = WaveformLoader::PeakCount;
    // A file that gives neither a duration nor samples within this time fails to load.
    static constexpr int LoadTimeoutMs = 6000;

    explicit AudioEngine(QObject *parent = nullptr);
    ~AudioEngine() override;

    bool loadFile(const QString &path);
    void play();
    void playRegion(qint64 startMs, qint64 endMs);
    // Back to plain playback: the next play() goes on from the position.
    void endPlayRegion() { playingRegion = false; }
    void pause();
    void stop();
    void seek(qint64 positionMs);
    qint64 position() const;
    void setVolume(float volume);
    float volume() const;
    bool isMuted() const;
    bool isPlayingRegion() const { return playingRegion; }
    const AudioInfo &audioInfo() const { return info; }
    // Memory still held for raw samples, in values; zero once the waveform is finished.
    qsizetype rawSampleCapacity() const { return waveform->rawSampleCapacity(); }
    // The finished waveform at finer resolutions; empty while decoding and for placeholders.
    const PeakPyramid &detailLevels() const { return waveform->detailLevels(); }
    // One per channel of a stereo file; empty otherwise.
    const QList<PeakPyramid> &channelLevels() const { return waveform->channelLevels(); }
    // True from loadFile until the waveform of the file is final (or a placeholder for good).
    bool isWaveformPending() const { return waveformPending; }
    // How much later the player's timeline runs than the waveform's (FFmpeg's, the export's).
    // Positions, seeks and regions of this class are on the waveform's timeline.
    qint64 timelineOffsetMs() const { return timelineOffset; }
    bool isTimelineMeasured() const { return timelineMeasured; }

    // Raw sample magnitudes to at most PeakCount loudness values (0.7 max + 0.3 mean per slice).
    static QList<float> reducePeaks(const QList<float> &rawSamples)
    {
        return WaveformLoader::reducePeaks(rawSamples);
    }
    // Shown while the decoder is still running.
    static QList<float> loadingPlaceholder() { return WaveformLoader::loadingPlaceholder(); }
    // Shown when the decoder produced no sample at all.
    static QList<float> fallbackWave() { return WaveformLoader::fallbackWave(); }
    // What Qt's decoder is asked for when the file's own format is unknown.
    static QAudioFormat waveformDecodeFormat();

signals:
    void fileLoaded(const AudioInfo &info);
    void fileUnloaded();
    void loadError(const QString &error);
    void waveformReady(const QList<float> &data);
    void waveformProgress(int percent);
    void timelineMeasuredChanged(qint64 offsetMs);
    void playbackStateChanged(bool playing);
    void positionChanged(qint64 positionMs);
    void playbackFinished();

private slots:
    void onMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void onPositionChanged(qint64 position);
    void onPlaybackStateChanged(QMediaPlayer::PlaybackState state);
    void onErrorOccurred(QMediaPlayer::Error error, const QString &errorString);
    void onDecoderBufferReady();
    void onDecoderFinished();
    void onDecoderError(QAudioDecoder::Error error);
    void onDurationChanged(qint64 durationMs);
    void onPeakSourceProgress(int percent);
    void onWaveformFinished();
    void onPeakSourceFailed(const QString &reason);
    void onLoadWatchdog();
    void onTimelineProbed(double streamMs);

private:
    void createPlayer();
    void retirePlayer();
    void createDecoder();
    void retireDecoder();
    void resetLoadState();
    void onLoadedMedia();
    void takeSourceFormat();
    void handOutWaveform();
    void emitFileLoadedOnce();
    void finalizeWaveform();
    bool failsWithoutDuration();
    void appendBuffer(const QAudioBuffer &buffer);
    static QAudioFormat fastDecodeFormat(const AudioFormatProbe::Format &source);
    void probeTimeline();
    qint64 toPlayerTime(qint64 ms) const;
    qint64 fromPlayerTime(qint64 ms) const;
    void startQtDecoder();
    void startFfmpegSource();
    void reportProgress(qint64 bufferStartUs);
    void reportLoadError(const QString &message);
    void traceBeforePlay() const;

    QMediaPlayer *player = nullptr;
    QAudioOutput *audioOutput = nullptr;
    QAudioDecoder *decoder = nullptr;
    WaveformLoader *waveform = nullptr;
    TimelineProbe *timelineProbe = nullptr;
    QTimer *loadWatchdog = nullptr;

    AudioInfo info;
    // Read from the file's headers: the decoder only knows the format it converts to.
    AudioFormatProbe::Format sourceFormat;
    // What was handed out last: the loader's peaks or a placeholder.
    QList<float> peaks;
    QString ffmpegProgram;
    bool ffmpegStarted = false;
    // Qt's decoder feeds the loader: the program failed or was not found.
    bool feedingSamples = false;
    bool waveformPending = false;
    qint64 timelineOffset = 0;
    bool timelineMeasured = false;
    double timelineOnsetMs = 0.0;
    bool decodingComplete = false;
    bool playingRegion = false;
    qint64 regionStartMs = 0;
    qint64 regionEndMs = 0;

    // Per load: what has been reported already, so that each signal comes once.
    bool mediaLoaded = false;
    bool decoderDone = false;
    bool fileLoadedSent = false;
    bool loadErrorSent = false;
    qint64 decodedMs = 0;
    int lastProgress = -1;
};
