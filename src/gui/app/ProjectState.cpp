/*
 * Gathers the document's data and the window's view into one record, and gives such a record back:
 * the document loads first, then the seek is queued, then zoom and scroll are set.
 */
#include "gui/app/ProjectState.h"

#include <QMetaObject>

#include "core/project/Document.h"
#include "gui/playback/AudioEngine.h"
#include "gui/waveform/WaveformWidget.h"

ProjectState::ProjectState(Document *document, AudioEngine *engine, WaveformWidget *view)
    : m_document(document)
    , m_engine(engine)
    , m_view(view)
{
}

ProjectData ProjectState::capture() const
{
    ProjectData data = m_document->toProject();
    data.playheadPosition = m_engine->position();
    data.zoomLevel = m_view->zoomLevel();
    data.scrollOffset = m_view->scrollOffset();
    return data;
}

void ProjectState::apply(const ProjectData &project)
{
    m_document->load(project);
    if (project.hasPlayheadPosition) {
        // The player drops a seek made while it is still reporting the loaded media.
        const qint64 position = project.playheadPosition;
        AudioEngine *engine = m_engine;
        QMetaObject::invokeMethod(
            engine, [engine, position] { engine->seek(position); }, Qt::QueuedConnection);
    }
    // Zoom goes before scroll, and a stored scroll offset counts only together with a zoom level:
    // without one, both stay as the view has them.
    if (project.hasZoomLevel) {
        m_view->setZoom(project.zoomLevel);
        if (project.hasScrollOffset)
            m_view->setScrollOffset(project.scrollOffset);
    }
}
