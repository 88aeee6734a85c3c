#pragma once

#include <memory>

#include <QAudio>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include "core/audio/AudioInfo.h"
#include "core/audio/WaveformLoader.h"

class AudioFileDecoder;
class FeedDevice;
class PlaybackFeed;
class QAudioSink;
class QThread;
class QTimer;

// Plays the loaded file: decoded with FFmpeg's libraries on a thread of its own (PlaybackFeed)
// into the default audio output. Positions are what has been heard. Without a working output
// the same positions run on a silent clock. Has the waveform built (WaveformLoader).
class AudioEngine : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AudioEngine)

public:
    // Length of every finished peaks list and of both placeholders.
    static constexpr int PeakCount = WaveformLoader::PeakCount;
    // How often the position is reported while playing.
    static constexpr int PositionIntervalMs = 30;
    static constexpr double MinSpeed = 0.5;
    static constexpr double MaxSpeed = 2.0;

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
    bool isPlaying() const { return state == State::Playing; }
    void setVolume(float volume);
    float volume() const { return outputVolume; }
    bool isMuted() const { return false; }
    // Faster or slower at the same pitch, MinSpeed to MaxSpeed.
    void setSpeed(double speed);
    double speed() const { return playbackSpeed; }
    // A play region starts again at its end.
    void setLoopRegion(bool loop);
    bool loopsRegion() const { return loopRegion; }
    bool isPlayingRegion() const { return playingRegion; }
    // True while playback runs on the clock alone, without sound.
    bool isSilent() const { return silent; }
    const AudioInfo &audioInfo() const { return info; }
    // Memory still held for raw samples, in values; zero once the waveform is finished.
    qsizetype rawSampleCapacity() const { return waveform->rawSampleCapacity(); }
    // The finished waveform at finer resolutions; empty while decoding and for placeholders.
    const PeakPyramid &detailLevels() const { return waveform->detailLevels(); }
    // One per channel of a stereo file; empty otherwise.
    const QList<PeakPyramid> &channelLevels() const { return waveform->channelLevels(); }
    // The short-time RMS of the same decoding; empty while decoding.
    const RmsTracks &rmsTracks() const { return waveform->rmsTracks(); }
    // True from loadFile until the waveform of the file is final (or a placeholder for good).
    bool isWaveformPending() const { return waveformPending; }

    // Raw sample magnitudes to at most PeakCount loudness values (0.7 max + 0.3 mean per slice).
    static QList<float> reducePeaks(const QList<float> &rawSamples)
    {
        return WaveformLoader::reducePeaks(rawSamples);
    }
    // Shown while the decoder is still running.
    static QList<float> loadingPlaceholder() { return WaveformLoader::loadingPlaceholder(); }
    // Shown when the decoder produced no sample at all.
    static QList<float> fallbackWave() { return WaveformLoader::fallbackWave(); }

signals:
    void fileLoaded(const AudioInfo &info);
    void fileUnloaded();
    void loadError(const QString &error);
    void waveformReady(const QList<float> &data);
    void waveformProgress(int percent);
    void playbackStateChanged(bool playing);
    void positionChanged(qint64 positionMs);
    void playbackFinished();
    // Once per engine, when playback first has to go on without sound.
    void silentPlaybackStarted(const QString &message);

private:
    enum class State { Stopped, Playing, Paused };

    void resetLoadState();
    void openLoadedFile(unsigned load);
    void failLoad();
    void onWaveformProgress(int percent);
    void reportProgress(int percent);
    void onWaveformFinished();
    void onWaveformFailed(const QString &reason);
    void startLibraryWaveform();
    void continueLibraryWaveform();
    void emitFileLoadedOnce();
    void reportLoadError(const QString &message);

    void startFrom(qint64 positionMs);
    void onFeedPrimed();
    bool prepareOutput();
    void startSink();
    void onSinkStateChanged(QAudio::State sinkState);
    void goSilent();
    void halt(qint64 positionMs);
    void onTick();
    void finishPlayback();
    void setState(State next);
    qint64 heardMs() const;
    qint64 processedUs() const;
    qint64 endMs() const;
    qint64 toFrame(qint64 ms) const;
    // Runs on the output's thread and waits for it.
    template<typename Call> void onOutputThread(Call call) const;
    void dropSink();

    WaveformLoader *waveform = nullptr;
    PlaybackFeed *feed = nullptr;
    FeedDevice *device = nullptr;
    // The output lives on a thread of its own, so that a busy window does not starve it.
    QThread *outputThread = nullptr;
    QAudioSink *sink = nullptr;
    QAudioFormat sinkFormat;
    QTimer *ticker = nullptr;
    // Without a working FFmpeg program the waveform is decoded here, a slice per event.
    std::unique_ptr<AudioFileDecoder> waveformDecoder;
    QTimer *waveformSlicer = nullptr;
    QElapsedTimer silentClock;

    AudioInfo info;
    QString ffmpegProgram;
    bool waveformPending = false;
    bool fileLoadedSent = false;
    bool loadErrorSent = false;
    bool fileOpen = false;
    int lastProgress = -1;
    unsigned loadCount = 0;

    State state = State::Stopped;
    // Where the sound now being heard started, and the position while not playing.
    qint64 streamStartMs = 0;
    qint64 restingMs = 0;
    // Waiting for the feed's first frames before the output starts.
    bool awaitingFeed = false;
    bool sinkSuspended = false;
    bool silent = false;
    bool silentAnnounced = false;
    float outputVolume = 1.0f;
    double playbackSpeed = 1.0;
    bool loopRegion = false;
    bool playingRegion = false;
    qint64 regionStartMs = 0;
    qint64 regionEndMs = 0;
};
