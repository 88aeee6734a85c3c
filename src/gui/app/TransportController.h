#pragma once

#include <QObject>
#include <QString>

class AudioEngine;
class WaveformWidget;

// Playback, seeking and the view's zoom and display toggles, each with the status text it
// leaves. The window's menus, buttons and keys all come here.
class TransportController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransportController)

public:
    TransportController(AudioEngine *engine, WaveformWidget *view, QObject *parent = nullptr);

    bool isPlaying() const { return m_playing; }
    bool isAudioLoaded() const;

    void togglePlayPause();
    void pause();
    void stop();
    void seekTo(qint64 ms);
    void seekForward(qint64 ms);
    void seekBackward(qint64 ms);
    void jumpToStart();
    void jumpToEnd();
    void centerOnPlayhead();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void toggleSnap();
    void togglePrecisionZoom();

signals:
    void statusMessage(const QString &text);

private:
    // A seek by the user leaves a clip preview behind.
    void seekPlain(qint64 ms);

    AudioEngine *m_engine;
    WaveformWidget *m_view;
    bool m_playing = false;
};
