#pragma once

#include <QImage>

class QPainter;
class QRect;
struct WaveformScene;

// The whole file in a strip below the wave: its peaks, the part in view, the clips and the
// playhead. The peaks change only with the file, so they are kept as an image drawn once per
// file, theme and width, and playback and scrolling reuse it.
class MiniMap
{
public:
    // The next paint draws the peaks anew.
    void invalidate() { m_wave = QImage(); }
    void draw(QPainter &painter, const QRect &dirty, const WaveformScene &scene);

private:
    static QImage waveImage(const WaveformScene &scene);
    static void drawWave(QPainter &painter, int top, const WaveformScene &scene);
    static void drawClips(QPainter &painter, const QRect &dirty, int bottom,
                          const WaveformScene &scene);

    QImage m_wave;
};
