#pragma once

#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real PulseAudio server of the test's own: a null sink in a private runtime folder, and its
// monitor recorded with parec, so that a test hears what the program played.
class SoundServer
{
public:
    static constexpr int Rate = 44100;

    SoundServer() = default;
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and points this process (and its children) at it. Call before Qt
    // Multimedia is first used.
    bool start(QString *error);
    void stop();

    // Records the sink's monitor, mono float at Rate, until stopRecording().
    bool startRecording();
    std::vector<float> stopRecording();
    // The recording's sample that was being recorded at the moment the timer shows.
    qint64 recordedSampleAt(qint64 elapsedNs) const;
    // Time base for recordedSampleAt.
    const QElapsedTimer &clock() const { return m_clock; }

private:
    void readRecording();

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    std::vector<float> m_samples;
    QByteArray m_pending;
    QElapsedTimer m_clock;
    // Least delay seen between a sample's recording and its arrival: elapsed ns - sample time.
    qint64 m_arrivalOffsetNs = 0;
    bool m_haveOffset = false;
};

// What a recording holds of a reference decode: each stretch of sound, where it lies in the
// reference, and how far its parts stray from one alignment.
namespace HeardAudio {

struct Stretch
{
    qint64 recordedFirst = 0;
    qint64 recordedLast = 0;
    // The reference frame heard at recordedFirst; -1 when no alignment was found.
    qint64 referenceFirst = -1;
    // Largest difference of any part's alignment from the first part's, in frames.
    qint64 strayFrames = 0;
    double lengthMs() const { return double(recordedLast + 1 - recordedFirst) * 1000.0 / 44100; }
    double startMs() const { return double(referenceFirst) * 1000.0 / 44100; }
    double endMs() const
    {
        return double(referenceFirst + recordedLast + 1 - recordedFirst) * 1000.0 / 44100;
    }
};

// The file decoded by ffmpeg, mono float at SoundServer::Rate, from fromMs for lengthMs.
std::vector<float> reference(const QString &path, double fromMs, double lengthMs);
// Stretches of sound separated by at least gapMs of silence; aligned to the reference, which
// starts at referenceStartMs, where align is set.
std::vector<Stretch> stretches(const std::vector<float> &recording,
                               const std::vector<float> &reference, double referenceStartMs,
                               bool align = true, double gapMs = 5.0);

} // namespace HeardAudio
