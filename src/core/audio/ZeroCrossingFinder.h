#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QtGlobal>

class AudioFileDecoder;

// Where one file's audio crosses zero near a time, read from its decoded samples (the frames a
// plain decode of the file counts, as drawn and cut), so that a cut there makes no click. The
// decoder stays open and a stretch around the last question is kept: a drag asks on every move.
class ZeroCrossingFinder
{
public:
    // Reaches a crossing of any tone from 50 Hz up, and is near enough that no edge visibly
    // jumps.
    static constexpr qint64 DefaultWindowMs = 5;

    ZeroCrossingFinder();
    ~ZeroCrossingFinder();
    ZeroCrossingFinder(const ZeroCrossingFinder &) = delete;
    ZeroCrossingFinder &operator=(const ZeroCrossingFinder &) = delete;

    // Empty: no recording, so no crossings.
    void setAudioPath(const QString &path);

    // The crossing nearest ms within windowMs either side, rounded to the millisecond; none
    // when the audio keeps its sign there (silence, a low hum) or the file cannot be read.
    std::optional<qint64> nearest(qint64 ms, qint64 windowMs = DefaultWindowMs);

private:
    bool covers(qint64 fromFrame, qint64 toFrame) const;
    bool readAround(qint64 frame, qint64 reachFrames);
    bool openDecoder();

    QString m_path;
    std::unique_ptr<AudioFileDecoder> m_decoder;
    bool m_unreadable = false;
    int m_rate = 0;
    // A mono mix of the frames from m_blockStart on.
    std::vector<float> m_block;
    qint64 m_blockStart = 0;
};
