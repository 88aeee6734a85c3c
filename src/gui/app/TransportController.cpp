/*
 * Turns transport and view commands into calls on the audio engine and the waveform view. Whether
 * audio is playing is not asked of the engine but remembered from its playbackStateChanged signal,
 * and that flag chooses between play and pause. The seek commands go through seekPlain(), while
 * stop() seeks directly. Zoom, scroll and snap state stays in the view and is read back from it
 * for each change.
 */
#include "gui/app/TransportController.h"

#include <algorithm>

#include "gui/playback/AudioEngine.h"
#include "gui/waveform/WaveformWidget.h"

TransportController::TransportController(AudioEngine *engine, WaveformWidget *view, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_view(view)
{
    connect(engine, &AudioEngine::playbackStateChanged, this,
            [this](bool playing) { m_playing = playing; });
    // The position of the file before must not stay drawn over the new one.
    connect(engine, &AudioEngine::fileUnloaded, view, [view] { view->setPlayheadPosition(0); });
}

void TransportController::seekPlain(qint64 ms)
{
    m_engine->endPlayRegion();
    m_engine->seek(ms);
}

bool TransportController::isAudioLoaded() const
{
    const AudioInfo &info = m_engine->audioInfo();
    // A path alone is not enough: a duration of 0 ms counts as nothing loaded, and
    // togglePlayPause() then does nothing.
    return !info.filePath.isEmpty() && info.durationMs >= 1;
}

void TransportController::togglePlayPause()
{
    if (!isAudioLoaded())
        return;
    if (m_playing)
        m_engine->pause();
    else
        m_engine->play();
}

void TransportController::pause()
{
    if (m_playing)
        m_engine->pause();
}

void TransportController::stop()
{
    m_engine->stop();
    m_engine->seek(0);
}

void TransportController::seekTo(qint64 ms)
{
    seekPlain(ms);
}

void TransportController::seekForward(qint64 ms)
{
    // Held at the end of the file: 5000 ms forward from 58000 in a file of 60000 gives 60000.
    seekPlain(std::min(m_engine->position() + ms, m_engine->audioInfo().durationMs));
}

void TransportController::seekBackward(qint64 ms)
{
    // Held at the start: 5000 ms back from 3000 gives 0. The type is spelled out because the
    // literal 0 is an int and std::max needs both arguments alike.
    seekPlain(std::max<qint64>(m_engine->position() - ms, 0));
}

void TransportController::jumpToStart()
{
    seekPlain(0);
    m_view->setScrollOffset(0.0);
    emit statusMessage(tr("Jump to start"));
}

void TransportController::jumpToEnd()
{
    // Audio shorter than 100 ms would give a negative target.
    seekPlain(std::max<qint64>(0, m_engine->audioInfo().durationMs - 100));
    emit statusMessage(tr("Jump to end"));
}

void TransportController::centerOnPlayhead()
{
    const qint64 duration = m_view->durationMs();
    // The playhead's fraction is divided by the duration, so an empty view is left where it is.
    if (duration != 0) {
        // Offsets are fractions of the whole file. At zoom 4 a quarter of it is visible; a
        // playhead at 30000 of 60000 ms is 0.5, so the offset is 0.5 - 0.125 = 0.375.
        const double visible = 1.0 / m_view->zoomLevel();
        const double playhead = static_cast<double>(m_view->playheadMs()) / duration;
        m_view->setScrollOffset(playhead - visible / 2);
    }
    emit statusMessage(tr("Centered on playhead"));
}

void TransportController::zoomIn()
{
    m_view->setZoom(m_view->zoomLevel() * 1.5);
}

void TransportController::zoomOut()
{
    m_view->setZoom(m_view->zoomLevel() / 1.5);
}

void TransportController::zoomFit()
{
    m_view->setZoom(1.0);
    m_view->setScrollOffset(0.0);
}

void TransportController::toggleSnap()
{
    // Any mode other than Off is switched off, and switching on gives Grid: a mode chosen earlier
    // is not remembered.
    if (m_view->snapMode() != WaveformWidget::SnapMode::Off) {
        m_view->setSnapMode(WaveformWidget::SnapMode::Off);
        emit statusMessage(tr("Snap disabled"));
    } else {
        m_view->setSnapMode(WaveformWidget::SnapMode::Grid);
        emit statusMessage(tr("Snap to grid enabled"));
    }
}

void TransportController::togglePrecisionZoom()
{
    m_view->togglePrecisionZoom();
    // Asked after the toggle, so the text names the mode just entered.
    emit statusMessage(m_view->precisionZoomActive()
                           ? tr("Precision zoom - Press Z to return to overview")
                           : tr("Overview mode"));
}
