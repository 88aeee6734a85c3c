#pragma once

#include <atomic>
#include <vector>

#include <QAudioFormat>
#include <QIODevice>

class PlaybackFeed;

// What the audio output pulls: the feed's float frames in the output's sample format.
class FeedDevice : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FeedDevice)

public:
    FeedDevice(PlaybackFeed *feed, QObject *parent = nullptr);

    void setFormat(const QAudioFormat &format) { m_format = format; }
    // Frames handed to the output since the last reset.
    qint64 framesDelivered() const { return m_delivered.load(); }
    void resetCount() { m_delivered = 0; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    PlaybackFeed *m_feed;
    QAudioFormat m_format;
    std::vector<float> m_buffer;
    // Read by the engine's thread while the output's thread counts.
    std::atomic<qint64> m_delivered{0};
};
