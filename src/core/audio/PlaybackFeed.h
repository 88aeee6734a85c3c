#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <QObject>
#include <QString>

#include "core/audio/AudioFileDecoder.h"
#include "core/audio/TempoFilter.h"

// Decodes the file being played on a thread of its own, ahead of the audio output, into a short
// queue of interleaved float frames that the output reads from any thread.
class PlaybackFeed : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaybackFeed)

public:
    struct Request
    {
        // Source frames; endFrame -1: to the end of the file.
        qint64 startFrame = 0;
        qint64 endFrame = -1;
        // From endFrame back to startFrame without a break.
        bool loop = false;
        double speed = 1.0;
    };

    explicit PlaybackFeed(QObject *parent = nullptr);
    ~PlaybackFeed() override;

    bool open(const QString &path, int outputRate, int outputChannels, QString *error = nullptr);
    void close();
    int sourceRate() const { return m_sourceRate; }
    int outputRate() const { return m_outputRate; }
    int outputChannels() const { return m_outputChannels; }

    // Drops what is queued and fills the queue anew from the request.
    void start(const Request &request);
    void halt();
    // Takes at most maxFrames queued frames; any thread.
    qint64 read(float *frames, qint64 maxFrames);
    // Nothing more will come for this request: the end was decoded and every frame read.
    bool isDrained() const;

signals:
    // The first frames of a started request are queued.
    void primed();

private:
    void run();
    void beginRequest(std::unique_lock<std::mutex> &lock);
    bool decodeChunk(std::vector<float> &chunk);
    std::size_t queuedFrames() const;
    void append(const std::vector<float> &chunk);
    void announcePrimed(unsigned generation);

    // The worker's own: used only while it holds m_decoderMutex.
    AudioFileDecoder m_decoder;
    TempoFilter m_tempo;
    Request m_current;
    std::vector<float> m_raw;
    std::mutex m_decoderMutex;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::vector<float> m_queue;
    std::size_t m_queueHead = 0;
    Request m_request;
    bool m_requestPending = false;
    bool m_active = false;
    bool m_endDecoded = false;
    bool m_primedSent = false;
    bool m_quit = false;
    unsigned m_generation = 0;
    int m_sourceRate = 0;
    int m_outputRate = 0;
    int m_outputChannels = 2;
};
