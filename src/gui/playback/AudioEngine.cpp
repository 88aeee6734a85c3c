/*
 * Plays one audio file through the default output device and, alongside, turns it into peaks for a
 * waveform view. loadFile clears the previous file and queues openLoadedFile, which opens the feed
 * and starts a waveform decode, by the FFmpeg program or else by the libraries in short slices.
 * Playback runs from startFrom through the feed's primed signal to startSink, while a timer
 * reports the position and notices the end. The sink is created, driven and deleted on its own
 * thread through blocking calls. Without a working output the same states and signals run on a
 * clock.
 */
#include "gui/playback/AudioEngine.h"

#include <algorithm>

#include <QAudioDevice>
#include <QAudioSink>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "core/audio/AudioFileDecoder.h"
#include "core/audio/PlaybackFeed.h"
#include "core/common/LogCategories.h"
#include "core/common/RegularFile.h"
#include "gui/playback/FeedDevice.h"

namespace {

// Enough for a busy machine, short enough that a key is heard at once.
constexpr int kSinkBufferMs = 250;

} // namespace

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent)
    , waveform(new WaveformLoader(this))
    , feed(new PlaybackFeed(this))
    , device(new FeedDevice(feed))
    , outputThread(new QThread(this))
    , ticker(new QTimer(this))
    , waveformSlicer(new QTimer(this))
{
    qRegisterMetaType<AudioInfo>("AudioInfo");
    connect(waveform, &WaveformLoader::programProgress, this, &AudioEngine::onWaveformProgress);
    connect(waveform, &WaveformLoader::finished, this, &AudioEngine::onWaveformFinished);
    connect(waveform, &WaveformLoader::programFailed, this, &AudioEngine::onWaveformFailed);
    connect(feed, &PlaybackFeed::primed, this, &AudioEngine::onFeedPrimed);
    ticker->setInterval(PositionIntervalMs);
    connect(ticker, &QTimer::timeout, this, &AudioEngine::onTick);
    // An interval of zero fires once per pass of the event loop, so decoding slices alternate with
    // user input and painting.
    waveformSlicer->setInterval(0);
    connect(waveformSlicer, &QTimer::timeout, this, &AudioEngine::continueLibraryWaveform);
    device->open(QIODevice::ReadOnly);
    // The device was created without a parent because an object that has one cannot be moved to
    // another thread. The destructor therefore deletes it by hand.
    device->moveToThread(outputThread);
    outputThread->setObjectName(QStringLiteral("audio output"));
    outputThread->start(QThread::TimeCriticalPriority);
}

template<typename Call> void AudioEngine::onOutputThread(Call call) const
{
    // The caller waits until the call has run, which is why callers may capture locals by
    // reference. Used from the output thread itself it would deadlock.
    QMetaObject::invokeMethod(device, call, Qt::BlockingQueuedConnection);
}

void AudioEngine::dropSink()
{
    if (!sink)
        return;
    // Disconnected before stopping, so that the stop is not taken for a change in playback.
    disconnect(sink, nullptr, this, nullptr);
    QAudioSink *old = sink;
    sink = nullptr;
    onOutputThread([old] {
        old->stop();
        delete old;
    });
}

AudioEngine::~AudioEngine()
{
    // Nothing may be emitted from a half-destroyed engine.
    disconnect(waveform, nullptr, this, nullptr);
    // From here the order matters: the sink goes before the device it reads from, and the device
    // is deleted while its thread still runs an event loop. After quit, the blocking call would
    // wait forever.
    disconnect(feed, nullptr, this, nullptr);
    dropSink();
    feed->halt();
    FeedDevice *output = device;
    QMetaObject::invokeMethod(
        output, [output] { delete output; }, Qt::BlockingQueuedConnection);
    outputThread->quit();
    // Destroying a QThread that is still running aborts the program.
    outputThread->wait();
}

// True means only that the load was queued; whether the audio can be read shows later through the
// signals. The path is checked first, so a bad one leaves the file already loaded untouched.
bool AudioEngine::loadFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists()) {
        emit loadError(tr("File not found: %1").arg(path));
        return false;
    }
    // Opening a named pipe would block.
    QString notRegular;
    if (!RegularFile::check(path, &notRegular)) {
        emit loadError(notRegular);
        return false;
    }
    halt(0);
    setState(State::Stopped);
    waveform->clear();
    waveformSlicer->stop();
    waveformDecoder.reset();
    feed->close();
    resetLoadState();
    emit fileUnloaded();

    info.filePath = path;
    info.fileName = file.fileName();
    info.baseName = file.completeBaseName();
    info.format = file.suffix().toLower();
    info.fileSize = file.size();
    qCDebug(lcAudio) << "Loading file:" << path;
    waveformPending = true;
    emit waveformProgress(5);
    // Numbers the load so that a superseded one drops out: if two loads are requested before the
    // event loop runs, the first queued call holds 1, finds loadCount at 2 and returns.
    const unsigned load = ++loadCount;
    // Every result arrives after loadFile has returned, as callers connect afterwards.
    QTimer::singleShot(0, this, [this, load] { openLoadedFile(load); });
    return true;
}

// Speed and the loop switch carry over to the next file, while volume returns to full, also on a
// sink that is kept. lastProgress becomes -1 so that the first reported percentage differs from
// it.
void AudioEngine::resetLoadState()
{
    info = AudioInfo();
    ffmpegProgram.clear();
    waveformPending = false;
    fileLoadedSent = false;
    loadErrorSent = false;
    fileOpen = false;
    lastProgress = -1;
    playingRegion = false;
    restingMs = 0;
    streamStartMs = 0;
    outputVolume = 1.0f;
    if (sink) {
        QAudioSink *output = sink;
        onOutputThread([output] { output->setVolume(1.0f); });
    }
}

void AudioEngine::openLoadedFile(unsigned load)
{
    if (load != loadCount)
        return;
    QString error;
    if (!AudioFileDecoder::readInfo(info.filePath, info, &error)) {
        qCDebug(lcAudio) << "Cannot open" << info.filePath << ":" << error;
        failLoad();
        return;
    }
    qCDebug(lcAudio) << "Opened:" << info.durationMs << "ms," << info.sampleRate << "Hz,"
                     << info.channelCount << "channels," << info.bitsPerSample << "bits";
    const bool output = prepareOutput();
    // The feed is opened with the rate and channels the sink takes; without an output the file's
    // own values serve.
    const int rate = output ? sinkFormat.sampleRate() : info.sampleRate;
    const int channels = output ? sinkFormat.channelCount() : info.channelCount;
    fileOpen = feed->open(info.filePath, rate, channels, &error);
    if (!fileOpen) {
        failLoad();
        return;
    }

    ffmpegProgram = WaveformLoader::program();
    if (!ffmpegProgram.isEmpty()) {
        waveform->startProgram(ffmpegProgram, info.filePath, info.durationMs);
    } else {
        startLibraryWaveform();
    }
    // With no known duration the file is not announced yet; onWaveformFinished does so once
    // decoding has measured the length.
    if (info.durationMs < 1)
        return;
    // The window becomes usable at once; the finished waveform replaces the placeholder.
    emit waveformReady(loadingPlaceholder());
    emitFileLoadedOnce();
}

// The view still gets something to draw.
void AudioEngine::failLoad()
{
    // Waveform signals still to come are ignored from here on.
    waveformPending = false;
    reportLoadError(tr("Invalid or unsupported audio format"));
    lastProgress = 100;
    emit waveformProgress(100);
    emit waveformReady(fallbackWave());
}

void AudioEngine::onWaveformProgress(int percent)
{
    if (!waveformPending)
        return;
    // Decoding fills the range from 10 to 90, so 25 percent is shown as 10 + 20 = 30.
    reportProgress(std::clamp(10 + percent * 80 / 100, 10, 90));
}

void AudioEngine::reportProgress(int percent)
{
    if (percent == lastProgress)
        return;
    lastProgress = percent;
    emit waveformProgress(percent);
}

void AudioEngine::onWaveformFinished()
{
    if (!waveformPending)
        return;
    waveformPending = false;
    // Raw ADTS files may not know their duration; the decoded length is exact.
    if (info.durationMs < 1)
        info.durationMs = waveform->decodedMs();
    if (info.durationMs < 1) {
        reportLoadError(tr("No audio could be read from this file"));
        return;
    }
    lastProgress = 100;
    emit waveformProgress(100);
    emit waveformReady(waveform->peaks());
    emitFileLoadedOnce();
}

// Not an error for the user: the libraries decode the file from the beginning instead.
void AudioEngine::onWaveformFailed(const QString &reason)
{
    qCDebug(lcAudio) << "FFmpeg waveform decode failed:" << reason;
    startLibraryWaveform();
}

void AudioEngine::startLibraryWaveform()
{
    qCDebug(lcAudio) << "Decoding the waveform with the libraries";
    waveform->beginSamples();
    waveformDecoder = std::make_unique<AudioFileDecoder>();
    if (!waveformDecoder->open(info.filePath)) {
        waveformDecoder.reset();
        waveform->finishSamples();
        return;
    }
    waveformSlicer->start();
}

// Decodes for about 8 ms and returns to the event loop. The time is checked between chunks, so a
// slice can overrun by one chunk.
void AudioEngine::continueLibraryWaveform()
{
    QElapsedTimer slice;
    slice.start();
    std::vector<float> samples;
    bool more = true;
    while (more && slice.elapsed() < 8) {
        samples.clear();
        more = waveformDecoder->decodeInto(samples);
        const int channels = waveformDecoder->outputChannels();
        // The count passed is in frames: 2048 stereo samples make 1024.
        waveform->appendSamples(samples.data(), qsizetype(samples.size()) / channels,
                                waveformDecoder->outputRate(), channels);
    }
    if (info.durationMs > 0) {
        // At 44100 Hz, position 220500 is 5000 ms; in a 20000 ms file that gives 10 + 20 = 30
        // percent. A file of unknown length reports no progress here.
        const qint64 doneMs = waveformDecoder->position() * 1000 / waveformDecoder->sourceRate();
        reportProgress(std::clamp(int(10 + doneMs * 80 / info.durationMs), 10, 90));
    }
    if (more)
        return;
    waveformSlicer->stop();
    waveformDecoder.reset();
    waveform->finishSamples();
}

// Called when the file opens and again when the waveform is done; the first call with a known
// duration sends the signal.
void AudioEngine::emitFileLoadedOnce()
{
    if (fileLoadedSent || info.durationMs < 1)
        return;
    fileLoadedSent = true;
    emit fileLoaded(info);
}

void AudioEngine::reportLoadError(const QString &message)
{
    // One broken file is one error for the user.
    if (loadErrorSent)
        return;
    loadErrorSent = true;
    emit loadError(message);
}

// Returns whether there is a sink to play through. An existing sink is kept when the format is
// unchanged; otherwise a new one is built.
bool AudioEngine::prepareOutput()
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qCDebug(lcAudio) << "No audio output device";
        dropSink();
        silent = true;
        return false;
    }
    silent = false;
    QAudioFormat format = output.preferredFormat();
    if (!format.isValid() || format.sampleFormat() == QAudioFormat::Unknown) {
        // Raises missing or low values only: a rate of 0 becomes 44100, while 48000 stays.
        format.setSampleRate(std::max(format.sampleRate(), 44100));
        format.setChannelCount(std::max(format.channelCount(), 2));
        format.setSampleFormat(QAudioFormat::Float);
    }
    if (sink && format == sinkFormat)
        return true;
    dropSink();
    qCDebug(lcAudio) << "Audio output:" << output.description() << format;
    sinkFormat = format;
    const float volume = outputVolume;
    QAudioSink *created = nullptr;
    FeedDevice *source = device;
    onOutputThread([&created, source, output, format, volume] {
        source->setFormat(format);
        created = new QAudioSink(output, format);
        // bytesForDuration takes microseconds. For 48000 Hz stereo float, 250 ms comes to 96000
        // bytes.
        created->setBufferSize(format.bytesForDuration(kSinkBufferMs * 1000));
        created->setVolume(volume);
    });
    sink = created;
    connect(sink, &QAudioSink::stateChanged, this, &AudioEngine::onSinkStateChanged);
    return true;
}

qint64 AudioEngine::toFrame(qint64 ms) const
{
    // Counts in the file's own rate, not the sink's: 1500 ms at 44100 Hz is frame 66150.
    return ms * feed->sourceRate() / 1000;
}

qint64 AudioEngine::endMs() const
{
    // A region of 4000 to 9000 ms in a 6000 ms file ends at 6000. The inner max keeps the clamp
    // bounds in order when a region starts beyond the file's end; such a region is empty.
    if (playingRegion)
        return std::clamp(regionEndMs, regionStartMs, std::max(info.durationMs, regionStartMs));
    return info.durationMs;
}

void AudioEngine::setState(State next)
{
    if (next == state)
        return;
    const bool wasPlaying = state == State::Playing;
    state = next;
    if (next == State::Playing)
        ticker->start();
    else
        ticker->stop();
    // Going from paused to stopped sends nothing, since neither counts as playing.
    if (wasPlaying != (next == State::Playing))
        emit playbackStateChanged(next == State::Playing);
}

// Silences the output and sets the resting position, but leaves the state and the signals to the
// caller.
void AudioEngine::halt(qint64 positionMs)
{
    awaitingFeed = false;
    sinkSuspended = false;
    if (sink) {
        QAudioSink *output = sink;
        onOutputThread([output] {
            if (output->state() == QAudio::StoppedState)
                return;
            // Keeps this deliberate stop from reaching onSinkStateChanged.
            const QSignalBlocker blocker(output);
            output->stop();
        });
    }
    feed->halt();
    restingMs = positionMs;
    streamStartMs = positionMs;
}

void AudioEngine::startFrom(qint64 positionMs)
{
    if (!fileOpen || info.durationMs < 1)
        return;
    halt(std::clamp<qint64>(positionMs, 0, info.durationMs));
    setState(State::Playing);
    emit positionChanged(streamStartMs);
    if (silent || !sink) {
        // Must come before goSilent, which reads the clock through heardMs and would otherwise add
        // time from an earlier run.
        silentClock.restart();
        if (silent)
            goSilent();
        return;
    }
    PlaybackFeed::Request request;
    request.startFrame = toFrame(streamStartMs);
    request.endFrame = playingRegion ? toFrame(endMs()) : -1;
    request.loop = playingRegion && loopRegion;
    request.speed = playbackSpeed;
    // Set before the feed starts, so that a primed signal sent during start is not ignored.
    awaitingFeed = true;
    feed->start(request);
}

void AudioEngine::onFeedPrimed()
{
    // halt clears the flag, so a signal from a start that was since paused, stopped or replaced
    // has no effect.
    if (!awaitingFeed || state != State::Playing)
        return;
    awaitingFeed = false;
    startSink();
}

void AudioEngine::startSink()
{
    QAudioSink *output = sink;
    FeedDevice *source = device;
    QAudio::Error error = QAudio::NoError;
    onOutputThread([output, source, &error] {
        // onTick compares this count with the sink's processed time, which also begins anew with
        // each start.
        source->resetCount();
        output->start(source);
        error = output->error();
    });
    if (error != QAudio::NoError) {
        qCDebug(lcAudio) << "Audio output failed to start:" << error;
        goSilent();
    }
}

void AudioEngine::onSinkStateChanged(QAudio::State sinkState)
{
    if (state != State::Playing || silent)
        return;
    QAudio::Error error = QAudio::NoError;
    QAudioSink *output = sink;
    onOutputThread([output, &error] { error = output->error(); });
    if (sinkState == QAudio::StoppedState && error != QAudio::NoError) {
        qCDebug(lcAudio) << "Audio output failed:" << error;
        goSilent();
    } else if (sinkState == QAudio::IdleState) {
        // An idle sink has run out of data, so the end is checked at once instead of at the next
        // tick.
        onTick();
    }
}

// The position keeps moving as if heard, so that the work goes on.
void AudioEngine::goSilent()
{
    // Read before silent is set, because heardMs then switches from the sink's time to the clock.
    const qint64 at = heardMs();
    silent = true;
    if (sink) {
        QAudioSink *output = sink;
        onOutputThread([output] {
            const QSignalBlocker blocker(output);
            output->stop();
        });
    }
    feed->halt();
    awaitingFeed = false;
    streamStartMs = at;
    silentClock.restart();
    if (!silentAnnounced) {
        silentAnnounced = true;
        emit silentPlaybackStarted(tr("No sound output: playing silently"));
    }
}

qint64 AudioEngine::processedUs() const
{
    qint64 processed = 0;
    QAudioSink *output = sink;
    onOutputThread([output, &processed] { processed = output->processedUSecs(); });
    return processed;
}

qint64 AudioEngine::heardMs() const
{
    // Outside playback the stored position counts, so callers must read heardMs before they leave
    // the playing state.
    if (state != State::Playing)
        return restingMs;
    double elapsedMs = 0.0;
    if (silent || !sink)
        elapsedMs = double(silentClock.elapsed());
    else if (!awaitingFeed)
        elapsedMs = double(processedUs()) / 1000.0;
    // Elapsed time is scaled by speed: 2000 ms of sound at speed 1.5 covers 3000 ms of the file.
    // While the feed is still priming, the elapsed time is 0.
    qint64 heard = streamStartMs + qint64(elapsedMs * playbackSpeed);
    if (playingRegion && loopRegion && endMs() > regionStartMs) {
        const qint64 length = endMs() - regionStartMs;
        // Wraps into the loop: for a region of 1000 to 3000 ms, 6500 becomes 1000 + 5500 % 2000 =
        // 2500.
        if (heard >= endMs())
            heard = regionStartMs + (heard - regionStartMs) % length;
        return heard;
    }
    return std::min(heard, endMs());
}

void AudioEngine::onTick()
{
    if (state != State::Playing)
        return;
    const bool looping = playingRegion && loopRegion;
    bool ended = false;
    if (silent || !sink) {
        ended = !looping && heardMs() >= endMs();
    } else if (!awaitingFeed && feed->isDrained()) {
        // A drained feed is not yet the end, as the sink still holds buffered sound. 96000 frames
        // at 48000 Hz are 2000000 µs, and playback ends once the sink has processed that much,
        // less 1 ms of tolerance.
        const qint64 deliveredUs =
            device->framesDelivered() * 1000000 / std::max(sinkFormat.sampleRate(), 1);
        ended = processedUs() >= deliveredUs - 1000;
    }
    if (ended) {
        finishPlayback();
        return;
    }
    emit positionChanged(heardMs());
}

void AudioEngine::finishPlayback()
{
    const qint64 end = endMs();
    halt(end);
    // The state changes before playbackFinished is sent, so a listener may start playback again
    // from there.
    setState(State::Stopped);
    emit positionChanged(end);
    emit playbackFinished();
}

void AudioEngine::play()
{
    // A region starts from its beginning each time, even when it is already playing or paused.
    if (playingRegion) {
        startFrom(regionStartMs);
        return;
    }
    if (state == State::Playing)
        return;
    if (state == State::Paused && !silent && sink && sinkSuspended) {
        sinkSuspended = false;
        setState(State::Playing);
        QAudioSink *output = sink;
        onOutputThread([output] { output->resume(); });
        return;
    }
    // A silent pause has no sink to resume, so the clock starts anew from the resting position.
    if (state == State::Paused && !awaitingFeed && (silent || !sink)) {
        streamStartMs = restingMs;
        silentClock.restart();
        setState(State::Playing);
        return;
    }
    // At the end of the file, play begins again from the start.
    startFrom(restingMs >= info.durationMs ? 0 : restingMs);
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
    if (state != State::Playing)
        return;
    restingMs = heardMs();
    // While the feed is still priming there is nothing to suspend; playback is halted and play
    // later starts afresh from restingMs.
    const bool canResume = !silent && sink && !awaitingFeed;
    // Ticks of a resumed output count on from here, so its stream start stays.
    if (canResume) {
        QAudioSink *output = sink;
        onOutputThread([output] { output->suspend(); });
        sinkSuspended = true;
    } else
        halt(restingMs);
    setState(State::Paused);
    emit positionChanged(restingMs);
}

void AudioEngine::stop()
{
    if (state == State::Stopped)
        return;
    halt(heardMs());
    setState(State::Stopped);
    // Stopping a region by hand sends no playbackFinished, unlike a region that plays to its end.
    if (!playingRegion)
        emit playbackFinished();
}

void AudioEngine::seek(qint64 positionMs)
{
    const qint64 target = std::clamp<qint64>(positionMs, 0, std::max<qint64>(info.durationMs, 0));
    if (state == State::Playing) {
        startFrom(target);
        return;
    }
    halt(target);
    // The halt has discarded the suspended stream, so nothing is left to resume and the next play
    // starts from the target.
    if (state == State::Paused)
        setState(State::Stopped);
    emit positionChanged(target);
}

qint64 AudioEngine::position() const
{
    return heardMs();
}

void AudioEngine::setVolume(float volume)
{
    // Remembered even without a sink, as prepareOutput gives it to the next one it creates.
    outputVolume = std::clamp(volume, 0.0f, 1.0f);
    if (sink) {
        QAudioSink *output = sink;
        const float level = outputVolume;
        onOutputThread([output, level] { output->setVolume(level); });
    }
}

void AudioEngine::setSpeed(double speed)
{
    const double next = std::clamp(speed, MinSpeed, MaxSpeed);
    if (qFuzzyCompare(next, playbackSpeed))
        return;
    // Taken at the old speed. Read after the change, 4000 ms played from the start at speed 1
    // would turn into 8000 at speed 2.
    const qint64 at = heardMs();
    playbackSpeed = next;
    if (state == State::Playing)
        startFrom(at);
    else
        streamStartMs = at;
}

void AudioEngine::setLoopRegion(bool loop)
{
    if (loop == loopRegion)
        return;
    // Read under the old setting, since looping decides whether heardMs wraps or stops at the end.
    // The feed learns of loops only when started, hence the restart.
    const qint64 at = heardMs();
    loopRegion = loop;
    if (state == State::Playing && playingRegion)
        startFrom(at);
}
