/*
 * Starts a private sound server, records its null sink and turns the raw byte stream into samples
 * with a time base, then compares recordings with a reference decode. start() must succeed before
 * startRecording(), because it creates the socket and starts the clock by which arrivals are
 * timed. Bytes reach the sample vector through readRecording(), which also refines the offset that
 * recordedSampleAt() uses. The analysis half works on plain sample vectors and needs no server.
 */
#include "SoundServer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

SoundServer::~SoundServer()
{
    stop();
}

bool SoundServer::start(QString *error)
{
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty() || QStandardPaths::findExecutable("parec").isEmpty()) {
        *error = QStringLiteral("pulseaudio and parec are needed (scripts/deps.sh installs them)");
        return false;
    }
    const QString socket = m_dir.filePath("native");
    QFile script(m_dir.filePath("server.pa"));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("load-module module-null-sink sink_name=tarnwick rate=%1 "
                                "channels=2 format=float32le norewinds=1\n"
                                "set-default-sink tarnwick\n"
                                "load-module module-native-protocol-unix auth-anonymous=1 "
                                "socket=%2\n")
                     .arg(Rate)
                     .arg(socket)
                     .toUtf8());
    script.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, runtime and state folders all point into the temporary folder, so the server neither
    // reads nor disturbs the user's own.
    environment.insert("HOME", m_dir.path());
    environment.insert("XDG_RUNTIME_DIR", m_dir.path());
    environment.insert("PULSE_RUNTIME_PATH", m_dir.path());
    environment.insert("PULSE_STATE_PATH", m_dir.path());
    m_server.setProcessEnvironment(environment);
    // Merged, so that the error text below can include the log, which goes to stderr.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                             "--system=false", "--use-pid-file=false", "--log-target=stderr", "-F",
                             script.fileName()});
    if (!m_server.waitForStarted(10000)) {
        *error = m_server.errorString();
        return false;
    }
    // A started process is not yet listening; the socket file shows that it is. The wait is at
    // most 200 times 25 ms, or 5 seconds.
    for (int i = 0; i < 200 && !QFile::exists(socket); ++i)
        QThread::msleep(25);
    if (!QFile::exists(socket)) {
        *error = QString::fromLocal8Bit(m_server.readAll());
        return false;
    }
    // Set only once the server is up, and for the whole process; stop() does not unset it.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    m_clock.start();
    return true;
}

void SoundServer::stop()
{
    // The recorder goes first, as it is a client of the server.
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished(5000);
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
}

bool SoundServer::startRecording()
{
    m_samples.clear();
    m_pending.clear();
    m_haveOffset = false;
    // Without this a second recording would leave the earlier connection in place and call
    // readRecording() twice per signal.
    QObject::disconnect(&m_recorder, nullptr, nullptr, nullptr);
    QObject::connect(&m_recorder, &QProcess::readyReadStandardOutput, &m_recorder,
                     [this] { readRecording(); });
    m_recorder.start("parec", {"--device=tarnwick.monitor", "--format=float32le",
                               QStringLiteral("--rate=%1").arg(Rate), "--channels=1",
                               "--latency-msec=5", "--raw"});
    if (!m_recorder.waitForStarted(5000))
        return false;
    // Recording has begun once the first samples arrive.
    for (int i = 0; i < 400 && m_samples.empty(); ++i)
        m_recorder.waitForReadyRead(25);
    return !m_samples.empty();
}

void SoundServer::readRecording()
{
    // Taken before the read, so that the time spent copying does not count as delay.
    const qint64 now = m_clock.nsecsElapsed();
    m_pending += m_recorder.readAllStandardOutput();
    // A read can end inside a float. Of 10 pending bytes, 8 become two samples and 2 wait for the
    // next read.
    const qsizetype whole = m_pending.size() / qsizetype(sizeof(float));
    const std::size_t at = m_samples.size();
    m_samples.resize(at + std::size_t(whole));
    std::memcpy(m_samples.data() + at, m_pending.constData(), std::size_t(whole) * sizeof(float));
    m_pending.remove(0, whole * qsizetype(sizeof(float)));
    // If 44100 samples have arrived when the clock shows 1.25 s, the offset is 0.25 s. The
    // smallest one is kept, since scheduling and buffering can only add delay.
    const qint64 offset = now - qint64(m_samples.size()) * 1000000000 / Rate;
    if (!m_haveOffset || offset < m_arrivalOffsetNs) {
        m_arrivalOffsetNs = offset;
        m_haveOffset = true;
    }
}

std::vector<float> SoundServer::stopRecording()
{
    // Takes what has already arrived before the recorder is killed.
    readRecording();
    m_recorder.kill();
    m_recorder.waitForFinished(5000);
    return std::move(m_samples);
}

qint64 SoundServer::recordedSampleAt(qint64 elapsedNs) const
{
    // The inverse of the offset's formula: with an offset of 0.25 s, a clock time of 1.25 s gives
    // sample 44100.
    return (elapsedNs - m_arrivalOffsetNs) * Rate / 1000000000;
}

namespace HeardAudio {

std::vector<float> reference(const QString &path, double fromMs, double lengthMs)
{
    QProcess ffmpeg;
    // With -ss after the input, ffmpeg decodes from the start and drops what comes before, so the
    // cut does not depend on seek points.
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", path, "-ss", QString::number(fromMs / 1000.0, 'f', 6), "-t",
                  QString::number(lengthMs / 1000.0, 'f', 6), "-ac", "1", "-ar",
                  QString::number(SoundServer::Rate), "-f", "f32le", "-"});
    ffmpeg.waitForFinished(120000);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    // Rounds down to whole floats; a run that yields no output gives an empty vector.
    std::vector<float> samples(std::size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

namespace {

// In frames, about 23 ms at 44100 Hz.
constexpr qint64 kWindow = 1024;

// The reference frame where the recording's window at `at` fits best, searching [from, to].
qint64 bestMatch(const std::vector<float> &recording, qint64 at,
                 const std::vector<float> &reference, qint64 from, qint64 to)
{
    from = std::max<qint64>(from, 0);
    // The last lag at which a full window still fits. For a shorter reference this is negative,
    // the loop does not run and the result is -1.
    to = std::min<qint64>(to, qint64(reference.size()) - kWindow);
    double best = -1.0;
    qint64 bestAt = -1;
    double energy = 0.0;
    for (qint64 i = 0; i < kWindow; ++i)
        energy += double(recording[std::size_t(at + i)]) * recording[std::size_t(at + i)];
    for (qint64 lag = from; lag <= to; ++lag) {
        double dot = 0.0;
        double refEnergy = 0.0;
        for (qint64 i = 0; i < kWindow; ++i) {
            const double r = reference[std::size_t(lag + i)];
            dot += r * recording[std::size_t(at + i)];
            refEnergy += r * r;
        }
        // Normalised correlation, so a difference in volume does not matter: 1 is the same shape.
        // The floor avoids dividing by zero on silence.
        const double score = dot / std::sqrt(std::max(energy * refEnergy, 1e-12));
        if (score > best) {
            best = score;
            bestAt = lag;
        }
    }
    return best > 0.8 ? bestAt : -1;
}

} // namespace

std::vector<Stretch> stretches(const std::vector<float> &recording,
                               const std::vector<float> &reference, double referenceStartMs,
                               bool align, double gapMs)
{
    std::vector<Stretch> found;
    // The default of 5 ms becomes 220 frames.
    const qint64 gap = qint64(gapMs * SoundServer::Rate / 1000.0);
    const qint64 count = qint64(recording.size());
    qint64 i = 0;
    while (i < count) {
        while (i < count && std::fabs(recording[std::size_t(i)]) < 1e-4f)
            ++i;
        if (i >= count)
            break;
        Stretch stretch;
        stretch.recordedFirst = i;
        qint64 quiet = 0;
        qint64 last = i;
        // Quiet runs shorter than the gap stay inside the stretch, while `last` holds the latest
        // loud frame, so the closing silence is not counted.
        for (; i < count && quiet < gap; ++i) {
            if (std::fabs(recording[std::size_t(i)]) < 1e-4f) {
                ++quiet;
            } else {
                quiet = 0;
                last = i;
            }
        }
        stretch.recordedLast = last;
        found.push_back(stretch);
    }
    if (!align)
        return found;
    const qint64 referenceStart = qint64(referenceStartMs * SoundServer::Rate / 1000.0);
    for (Stretch &stretch : found) {
        // Below 3072 frames, about 70 ms, a stretch is too short to align and keeps referenceFirst
        // at -1.
        if (stretch.recordedLast - stretch.recordedFirst < 3 * kWindow)
            continue;
        // Starts 256 frames in, past the onset.
        const qint64 first = stretch.recordedFirst + kWindow / 4;
        const qint64 match = bestMatch(recording, first, reference, 0, qint64(reference.size()));
        if (match < 0)
            continue;
        const qint64 lag = match - first;
        // With a stretch at 1000, first is 1256; a match at 5256 gives a lag of 4000, so its first
        // frame lies at 5000 plus the reference's own start.
        stretch.referenceFirst = referenceStart + stretch.recordedFirst + lag;
        // Every 2205 frames, or 50 ms, a window is matched again within 400 frames of the first
        // lag. No match counts as the full 400, so a dropout shows as a large stray.
        for (qint64 at = first + 2205; at + kWindow < stretch.recordedLast; at += 2205) {
            const qint64 part = bestMatch(recording, at, reference, at + lag - 400, at + lag + 400);
            const qint64 stray = part < 0 ? 400 : std::abs(part - at - lag);
            stretch.strayFrames = std::max(stretch.strayFrames, stray);
        }
    }
    return found;
}

} // namespace HeardAudio
