#include "gui/playback/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include <QAudioBuffer>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>

#include "core/audio/WaveformLoader.h"
#include "core/common/LogCategories.h"
#include "core/common/RegularFile.h"
#include "core/export/FfmpegLocator.h"
#include "gui/playback/DecoderPreference.h"
#include "gui/playback/TimelineProbe.h"

namespace {

// Where the onset that aligns the two timelines is looked for, and how far they may differ.
constexpr qsizetype kTimelineSearchMs = 60000;
constexpr qint64 kTimelineSlackMs = 500;

} // namespace

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AudioInfo>("AudioInfo");
    // Before the first Qt Multimedia object: that starts GStreamer, which reads the ranks once.
    DecoderPreference::apply(FfmpegLocator::locate().isEmpty());

    audioOutput = new QAudioOutput;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qCDebug(lcAudio) << "Default audio device:" << device.description();
    qCDebug(lcAudio) << "Audio device is null:" << device.isNull();
    if (!device.isNull())
        audioOutput->setDevice(device);

    createPlayer();
    audioOutput->setVolume(1.0f);
    qCDebug(lcAudio) << "Audio output volume:" << audioOutput->volume();
    qCDebug(lcAudio) << "Audio output muted:" << audioOutput->isMuted();

    createDecoder();

    waveform = new WaveformLoader(this);
    connect(waveform, &WaveformLoader::programProgress, this, &AudioEngine::onPeakSourceProgress);
    connect(waveform, &WaveformLoader::finished, this, &AudioEngine::onWaveformFinished);
    connect(waveform, &WaveformLoader::programFailed, this, &AudioEngine::onPeakSourceFailed);

    timelineProbe = new TimelineProbe(this);
    connect(timelineProbe, &TimelineProbe::found, this, &AudioEngine::onTimelineProbed);

    loadWatchdog = new QTimer(this);
    loadWatchdog->setSingleShot(true);
    loadWatchdog->setInterval(LoadTimeoutMs);
    connect(loadWatchdog, &QTimer::timeout, this, &AudioEngine::onLoadWatchdog);
}

AudioEngine::~AudioEngine()
{
    // Nothing may be emitted from a half-destroyed engine.
    disconnect(player, nullptr, this, nullptr);
    disconnect(decoder, nullptr, this, nullptr);
    disconnect(waveform, nullptr, this, nullptr);
    waveform->stopProgram();
    player->stop();
    if (decoder->isDecoding())
        decoder->stop();
    delete decoder;
    delete audioOutput;
    delete player;
}

namespace {

// GStreamer's WAV parser takes at most 2 GB of data from any header, RF64 included, and reads the
// audio after that as further chunks; in a file past 4 GB a chunk size it finds there can abort
// the process.
bool isWaveTooLargeForThePlayer(const QString &path)
{
    QFile file(path);
    constexpr qint64 largestDescribable = qint64(0xFFFFFFFFu) + 8;
    if (file.size() <= largestDescribable || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    const QByteArray riff = head.left(4);
    return head.size() == 12 && (riff == "RIFF" || riff == "RF64" || riff == "BW64") &&
           head.mid(8, 4) == "WAVE";
}

} // namespace

// A fresh player and decoder per file: what the old ones still have queued (a failed file's
// late errors, buffers of the previous file) cannot reach the new load.
void AudioEngine::createPlayer()
{
    player = new QMediaPlayer;
    player->setAudioOutput(audioOutput);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &AudioEngine::onMediaStatusChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &AudioEngine::onPositionChanged);
    connect(player, &QMediaPlayer::playbackStateChanged, this,
            &AudioEngine::onPlaybackStateChanged);
    connect(player, &QMediaPlayer::errorOccurred, this, &AudioEngine::onErrorOccurred);
    // Some containers (raw ADTS) report their duration only after the loaded media.
    connect(player, &QMediaPlayer::durationChanged, this, &AudioEngine::onDurationChanged);
}

// Deferred deletion: loadFile may run inside a signal of the old player or decoder.
void AudioEngine::retirePlayer()
{
    disconnect(player, nullptr, this, nullptr);
    player->setAudioOutput(nullptr);
    player->deleteLater();
    player = nullptr;
}

void AudioEngine::createDecoder()
{
    decoder = new QAudioDecoder;
    decoder->setAudioFormat(waveformDecodeFormat());

    connect(decoder, &QAudioDecoder::bufferReady, this, &AudioEngine::onDecoderBufferReady);
    connect(decoder, &QAudioDecoder::finished, this, &AudioEngine::onDecoderFinished);
    connect(decoder, &QAudioDecoder::isDecodingChanged, this, [this](bool decoding) {
        if (!decoding && decoder->error() != QAudioDecoder::NoError)
            onDecoderError(decoder->error());
    });
    // A file that fails before decoding starts never changes isDecoding; only this reports it.
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            &AudioEngine::onDecoderError);
}

void AudioEngine::retireDecoder()
{
    disconnect(decoder, nullptr, this, nullptr);
    if (decoder->isDecoding())
        decoder->stop();
    decoder->deleteLater();
    decoder = nullptr;
}

bool AudioEngine::loadFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        emit loadError(tr("File not found: %1").arg(path));
        return false;
    }
    // The probe below and the player's own source would block on a named pipe.
    QString notRegular;
    if (!RegularFile::check(path, &notRegular)) {
        emit loadError(notRegular);
        return false;
    }
    if (isWaveTooLargeForThePlayer(file.absoluteFilePath())) {
        emit loadError(tr("This WAV file is larger than 4 GB, more than the player can read. "
                          "Save the recording as FLAC to open it."));
        return false;
    }

    const bool used = !player->source().isEmpty();
    player->stop();
    player->setSource(QUrl());
    if (used) {
        retirePlayer();
        createPlayer();
    }
    waveform->stopProgram();
    timelineProbe->stop();
    if (!decoder->source().isEmpty()) {
        retireDecoder();
        createDecoder();
    }
    resetLoadState();
    emit fileUnloaded();

    info.filePath = path;
    info.fileName = file.fileName();
    info.baseName = file.completeBaseName();
    info.format = file.suffix().toLower();
    info.fileSize = file.size();
    // A few header bytes, read before the player and decoder start on the file.
    sourceFormat = AudioFormatProbe::probeFile(file.absoluteFilePath());
    qCDebug(lcAudio) << "Loading file:" << path;

    // A relative URL decodes nothing on some back-ends.
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    player->setSource(url);
    qCDebug(lcAudio) << "Source set, waiting for media to load...";

    waveformPending = true;
    loadWatchdog->start();
    emit waveformProgress(5);
    // FFmpeg splits the file by its duration, so it starts once the player knows that.
    ffmpegProgram = WaveformLoader::program();
    if (ffmpegProgram.isEmpty())
        startQtDecoder();
    return true;
}

void AudioEngine::startQtDecoder()
{
    if (!decoder->source().isEmpty()) {
        retireDecoder();
        createDecoder();
    }
    waveform->beginSamples();
    feedingSamples = true;
    decoder->setAudioFormat(fastDecodeFormat(sourceFormat));
    decoder->setSource(QUrl::fromLocalFile(QFileInfo(info.filePath).absoluteFilePath()));
    qCDebug(lcAudio) << "Starting waveform decoding...";
    decoder->start();
}

void AudioEngine::startFfmpegSource()
{
    if (ffmpegProgram.isEmpty() || ffmpegStarted || decoderDone)
        return;
    ffmpegStarted = true;
    waveform->startProgram(ffmpegProgram, info.filePath, info.durationMs);
}

void AudioEngine::onPeakSourceProgress(int percent)
{
    if (decoderDone)
        return;
    const int mapped = std::clamp(10 + percent * 80 / 100, 10, 90);
    if (mapped == lastProgress)
        return;
    lastProgress = mapped;
    emit waveformProgress(mapped);
}

void AudioEngine::onWaveformFinished()
{
    decoderDone = true;
    decodingComplete = true;
    finalizeWaveform();
    if (!feedingSamples)
        probeTimeline();
}

// The waveform and the export are on FFmpeg's timeline, the player on Qt's; the first clear
// onset of sound in both decodes tells how far apart they are.
void AudioEngine::probeTimeline()
{
    const PeakPyramid &levels = waveform->detailLevels();
    if (levels.isEmpty())
        return;
    const qsizetype window = std::min<qsizetype>(levels.valueCount(0), kTimelineSearchMs);
    float loudest = 0.0f;
    for (qsizetype ms = 0; ms < window; ++ms)
        loudest = std::max(loudest, levels.storedValue(0, ms));
    if (loudest < 0.01f)
        return;
    const float wanted = loudest / 2.0f;
    qsizetype onset = 0;
    while (levels.storedValue(0, onset) < wanted)
        ++onset;
    timelineOnsetMs = double(onset);
    timelineProbe->start(QUrl::fromLocalFile(QFileInfo(info.filePath).absoluteFilePath()), wanted,
                         timelineOnsetMs + kTimelineSlackMs);
}

void AudioEngine::onTimelineProbed(double streamMs)
{
    const qint64 offset = qRound64(streamMs - timelineOnsetMs);
    // Far apart means the two found different sounds, not a shifted timeline.
    if (std::abs(offset) > kTimelineSlackMs)
        return;
    qCDebug(lcAudio) << "Player timeline is" << offset << "ms from the waveform's";
    timelineOffset = offset;
    timelineMeasured = true;
    emit timelineMeasuredChanged(offset);
    emit positionChanged(position());
}

qint64 AudioEngine::toPlayerTime(qint64 ms) const
{
    return std::max<qint64>(ms + timelineOffset, 0);
}

qint64 AudioEngine::fromPlayerTime(qint64 ms) const
{
    return std::max<qint64>(ms - timelineOffset, 0);
}

// Qt Multimedia may read what FFmpeg could not.
void AudioEngine::onPeakSourceFailed(const QString &reason)
{
    qCDebug(lcAudio) << "FFmpeg waveform decode failed:" << reason << "- using the Qt decoder";
    ffmpegProgram.clear();
    if (!decoderDone)
        startQtDecoder();
}

void AudioEngine::onLoadWatchdog()
{
    if (fileLoadedSent || loadErrorSent)
        return;
    // Still working on a file of unknown length: give it more time. FFmpeg always comes to an
    // end on a regular file, so while it runs, a slow (busy) machine is no reason to give up.
    const bool decoding = decoder->isDecoding() || waveform->isProgramRunning();
    if (waveform->isProgramRunning() ||
        (decoding && (mediaLoaded || waveform->collectedCount() > 0))) {
        loadWatchdog->start();
        return;
    }
    qCDebug(lcAudio) << "No duration and no samples in time, giving up";
    waveform->stopProgram();
    if (decoder->isDecoding())
        decoder->stop();
    decoderDone = true;
    waveformPending = false;
    reportLoadError(tr("No audio could be read from this file"));
}

void AudioEngine::resetLoadState()
{
    info = AudioInfo();
    sourceFormat = AudioFormatProbe::Format();
    peaks.clear();
    waveform->clear();
    feedingSamples = false;
    ffmpegProgram.clear();
    ffmpegStarted = false;
    timelineOffset = 0;
    timelineMeasured = false;
    waveformPending = false;
    loadWatchdog->stop();
    playingRegion = false;
    decodingComplete = false;
    mediaLoaded = false;
    decoderDone = false;
    fileLoadedSent = false;
    loadErrorSent = false;
    decodedMs = 0;
    lastProgress = -1;
}

void AudioEngine::onMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    qCDebug(lcAudio) << "Media status:" << status;
    if (status == QMediaPlayer::LoadedMedia)
        onLoadedMedia();
    else if (status == QMediaPlayer::InvalidMedia)
        reportLoadError(tr("Invalid or unsupported audio format"));
}

void AudioEngine::onLoadedMedia()
{
    // The player reports it again after every stop, such as the end of a clip preview.
    if (mediaLoaded)
        return;
    mediaLoaded = true;

    info.durationMs = player->duration();
    if (info.durationMs < 1 && decoderDone)
        info.durationMs = decodedMs;
    takeSourceFormat();
    qCDebug(lcAudio) << "Media loaded, duration:" << info.durationMs << "ms";
    qCDebug(lcAudio) << "Decoder is decoding:" << decoder->isDecoding();
    qCDebug(lcAudio) << "Decoding complete:" << decodingComplete;
    qCDebug(lcAudio) << "Raw samples collected:" << waveform->collectedCount();

    audioOutput->setVolume(1.0f);
    audioOutput->setMuted(false);
    qCDebug(lcAudio) << "Audio ready - volume:" << audioOutput->volume()
                     << "muted:" << audioOutput->isMuted();
    qCDebug(lcAudio) << "Player has audio:" << player->hasAudio();

    startFfmpegSource();
    handOutWaveform();
}

void AudioEngine::takeSourceFormat()
{
    if (sourceFormat.isValid()) {
        info.sampleRate = sourceFormat.sampleRate;
        info.channelCount = sourceFormat.channelCount;
        info.bitsPerSample = sourceFormat.bitsPerSample;
        qCDebug(lcAudio) << "Source format:" << info.sampleRate << "Hz," << info.channelCount
                         << "channels," << info.bitsPerSample << "bits";
        return;
    }
    info.sampleRate = 44100;
    info.channelCount = 2;
    info.bitsPerSample = 16;
    qCDebug(lcAudio) << "Source format unknown, assuming 44100 Hz, 2 channels, 16 bits";
}

void AudioEngine::onDurationChanged(qint64 durationMs)
{
    if (!mediaLoaded || fileLoadedSent || durationMs < 1)
        return;
    qCDebug(lcAudio) << "Duration known late:" << durationMs << "ms";
    info.durationMs = durationMs;
    handOutWaveform();
}

// The window becomes usable at once; a still running decoder replaces the placeholder later.
void AudioEngine::handOutWaveform()
{
    if (fileLoadedSent || info.durationMs < 1)
        return;
    if (decoderDone && !peaks.isEmpty()) {
        qCDebug(lcAudio) << "Using already decoded waveform data:" << peaks.size() << "samples";
        emit waveformProgress(100);
        emit waveformReady(peaks);
    } else {
        qCDebug(lcAudio) << "Waveform still decoding, handing out placeholder...";
        peaks = loadingPlaceholder();
        emit waveformReady(peaks);
    }
    emitFileLoadedOnce();
}

void AudioEngine::emitFileLoadedOnce()
{
    if (fileLoadedSent || !mediaLoaded || info.durationMs < 1)
        return;
    fileLoadedSent = true;
    loadWatchdog->stop();
    emit fileLoaded(info);
}

void AudioEngine::reportLoadError(const QString &message)
{
    // The Qt decoder fails on such a file too, and its fallback wave gives the view something.
    if (!ffmpegProgram.isEmpty() && !ffmpegStarted) {
        ffmpegProgram.clear();
        startQtDecoder();
    }
    // One broken file is one error for the user, however many ways the back-end says it.
    if (loadErrorSent) {
        qCDebug(lcAudio) << "Further load error ignored:" << message;
        return;
    }
    loadErrorSent = true;
    loadWatchdog->stop();
    emit loadError(message);
}

void AudioEngine::play()
{
    traceBeforePlay();
    if (playingRegion) {
        qCDebug(lcAudio) << "  Playing region:" << regionStartMs << "-" << regionEndMs;
        player->setPosition(toPlayerTime(regionStartMs));
    }
    player->play();
    qCDebug(lcAudio) << "  After play() - state:" << player->playbackState();
    qCDebug(lcAudio) << "  After play() - error:" << player->errorString();
}

void AudioEngine::traceBeforePlay() const
{
    qCDebug(lcAudio) << "AudioEngine::play() called";
    qCDebug(lcAudio) << "  Media status:" << player->mediaStatus();
    qCDebug(lcAudio) << "  Playback state:" << player->playbackState();
    qCDebug(lcAudio) << "  Has audio:" << player->hasAudio();
    qCDebug(lcAudio) << "  Duration:" << player->duration();
    qCDebug(lcAudio) << "  Source:" << player->source();
    qCDebug(lcAudio) << "  Audio output:" << (player->audioOutput() ? "valid" : "null");
    qCDebug(lcAudio) << "  Volume:"
                     << (player->audioOutput() ? player->audioOutput()->volume() : -1.0f);
}

void AudioEngine::playRegion(qint64 startMs, qint64 endMs)
{
    playingRegion = true;
    regionStartMs = startMs;
    regionEndMs = endMs;
    play();
}

void AudioEngine::pause()
{
    player->pause();
}

void AudioEngine::stop()
{
    player->stop();
}

void AudioEngine::seek(qint64 positionMs)
{
    player->setPosition(toPlayerTime(positionMs));
}

qint64 AudioEngine::position() const
{
    return fromPlayerTime(player->position());
}

void AudioEngine::setVolume(float volume)
{
    audioOutput->setVolume(volume);
    audioOutput->setMuted(false);
}

float AudioEngine::volume() const
{
    return audioOutput->volume();
}

bool AudioEngine::isMuted() const
{
    return audioOutput->isMuted();
}

void AudioEngine::onPositionChanged(qint64 position)
{
    const qint64 corrected = fromPlayerTime(position);
    emit positionChanged(corrected);
    if (playingRegion && corrected >= regionEndMs) {
        player->stop();
        emit playbackFinished();
    }
}

void AudioEngine::onPlaybackStateChanged(QMediaPlayer::PlaybackState state)
{
    emit playbackStateChanged(state == QMediaPlayer::PlayingState);
    if (state == QMediaPlayer::StoppedState && !playingRegion)
        emit playbackFinished();
}

void AudioEngine::onErrorOccurred(QMediaPlayer::Error error, const QString &errorString)
{
    qCDebug(lcAudio) << "Media player error:" << error << "-" << errorString;
    qCDebug(lcAudio) << "  Media status:" << player->mediaStatus();
    qCDebug(lcAudio) << "  Source:" << player->source();
    if (error != QMediaPlayer::NoError)
        reportLoadError(tr("Playback error: %1").arg(errorString));
}

void AudioEngine::onDecoderBufferReady()
{
    const QAudioBuffer buffer = decoder->read();
    if (!buffer.isValid() || decoderDone)
        return;
    appendBuffer(buffer);
    reportProgress(buffer.startTime());
}

// Converting in Qt's pipeline costs more than the decoding itself: every file comes at its own
// rate and with its own channels, PCM as it is stored.
QAudioFormat AudioEngine::fastDecodeFormat(const AudioFormatProbe::Format &source)
{
    if (!source.isValid())
        return waveformDecodeFormat();
    QAudioFormat format;
    format.setSampleRate(source.sampleRate);
    format.setChannelCount(source.channelCount);
    format.setSampleFormat(source.bitsPerSample > 0 ? QAudioFormat::Int16 : QAudioFormat::Float);
    return format;
}

void AudioEngine::appendBuffer(const QAudioBuffer &buffer)
{
    const QAudioFormat format = buffer.format();
    const qsizetype frames = buffer.frameCount();
    const int channels = std::max(format.channelCount(), 1);
    const int rate = format.sampleRate();
    if (format.sampleFormat() == QAudioFormat::Float) {
        waveform->appendSamples(buffer.constData<float>(), frames, rate, channels);
    } else if (format.sampleFormat() == QAudioFormat::Int16) {
        waveform->appendSamples(buffer.constData<qint16>(), frames, rate, channels);
    } else {
        std::vector<float> values(std::size_t(frames * channels));
        const auto *bytes = buffer.constData<char>();
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] =
                format.normalizedSampleValue(bytes + i * std::size_t(format.bytesPerSample()));
        waveform->appendSamples(values.data(), frames, rate, channels);
    }
}

void AudioEngine::reportProgress(qint64 bufferStartUs)
{
    if (info.durationMs <= 0)
        return;
    const double positionMs = double(bufferStartUs) / 1000.0;
    const int percent = std::clamp(10 + int(positionMs / double(info.durationMs) * 80.0), 10, 90);
    if (percent == lastProgress)
        return;
    lastProgress = percent;
    emit waveformProgress(percent);
}

void AudioEngine::onDecoderFinished()
{
    if (decoderDone)
        return;
    qCDebug(lcAudio) << "Decoder finished, raw samples:" << waveform->collectedCount();
    decoderDone = true;
    decodingComplete = true;
    waveform->finishSamples();
}

void AudioEngine::onDecoderError(QAudioDecoder::Error error)
{
    if (decoderDone || error == QAudioDecoder::NoError)
        return;
    decoderDone = true;
    qCDebug(lcAudio) << "Decoder error:" << error << decoder->errorString();
    if (waveform->collectedCount() > 0) {
        qCDebug(lcAudio) << "Decoder error but have" << waveform->collectedCount()
                         << "samples, finalizing...";
        decodingComplete = true;
        waveform->finishSamples();
        return;
    }
    waveform->beginSamples();
    peaks = fallbackWave();
    waveformPending = false;
    if (failsWithoutDuration())
        return;
    emit waveformProgress(100);
    emit waveformReady(peaks);
    emitFileLoadedOnce();
}

void AudioEngine::finalizeWaveform()
{
    decodedMs = waveform->decodedMs();
    peaks = waveform->peaks();
    waveformPending = false;
    if (decodedMs == 0 && failsWithoutDuration())
        return;

    // Raw ADTS files may still not know their duration; the decoded length is exact.
    if (mediaLoaded && info.durationMs < 1 && decodedMs > 0)
        info.durationMs = decodedMs;

    emit waveformProgress(100);
    emit waveformReady(peaks);
    emitFileLoadedOnce();
}

// Nothing decoded and the player knows no length either: there is nothing to show or play.
bool AudioEngine::failsWithoutDuration()
{
    if (!mediaLoaded || info.durationMs > 0)
        return false;
    reportLoadError(tr("No audio could be read from this file"));
    return true;
}

QAudioFormat AudioEngine::waveformDecodeFormat()
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(2);
    format.setSampleRate(48000);
    return format;
}
