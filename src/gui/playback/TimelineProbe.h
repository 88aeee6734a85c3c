#pragma once

#include <QObject>
#include <QUrl>

class QAudioDecoder;

// Finds when Qt Multimedia's decoder first reaches a loudness, in its stream time: the time the
// player's positions count in. Compared with the same moment in FFmpeg's decode it gives the
// offset between the player's timeline and the exporter's.
class TimelineProbe : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimelineProbe)

public:
    explicit TimelineProbe(QObject *parent = nullptr);
    ~TimelineProbe() override;

    // Decodes from the start until a 1 ms stretch reaches loudness (0.7 max + 0.3 mean of the
    // magnitudes), giving up after searchUntilMs of stream time.
    void start(const QUrl &url, float loudness, double searchUntilMs);
    void stop();

signals:
    void found(double streamMs);
    void notFound();

private:
    void onBufferReady();
    void finish(bool success, double streamMs);

    QAudioDecoder *decoder = nullptr;
    float wantedLoudness = 0.0f;
    double searchLimitMs = 0.0;
    bool running = false;
};
