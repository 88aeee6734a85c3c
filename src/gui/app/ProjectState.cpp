#include "gui/app/ProjectState.h"

#include <optional>

#include <QMetaObject>

#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipModel.h"
#include "gui/export/ExportPanel.h"
#include "gui/waveform/WaveformWidget.h"

ProjectState::ProjectState(ClipModel *model, AudioEngine *engine, WaveformWidget *view,
                           ExportPanel *panel)
    : m_model(model)
    , m_engine(engine)
    , m_view(view)
    , m_panel(panel)
{
}

ProjectData ProjectState::capture(const QString &audioFile) const
{
    ProjectData data;
    data.audioFile = audioFile;
    data.playheadPosition = m_engine->position();
    data.zoomLevel = m_view->zoomLevel();
    data.scrollOffset = m_view->scrollOffset();
    data.clips = m_model->clips().clips();
    data.hasMarkIn = m_model->markIn().has_value();
    data.hasMarkOut = m_model->markOut().has_value();
    data.markInMs = m_model->markIn().value_or(0);
    data.markOutMs = m_model->markOut().value_or(0);
    data.exportSettings = m_panel->projectValues();
    return data;
}

void ProjectState::apply(const ProjectData &project)
{
    m_panel->applyProjectValues(project.exportSettings);
    ClipRegionStore clips;
    for (const ClipRegion &clip : project.clips)
        clips.append(clip);
    m_model->resetClips(clips);

    if (project.hasPlayheadPosition) {
        // The player drops a seek made while it is still reporting the loaded media.
        const qint64 position = project.playheadPosition;
        AudioEngine *engine = m_engine;
        QMetaObject::invokeMethod(
            engine, [engine, position] { engine->seek(position); }, Qt::QueuedConnection);
    }
    if (project.hasZoomLevel) {
        m_view->setZoom(project.zoomLevel);
        if (project.hasScrollOffset)
            m_view->setScrollOffset(project.scrollOffset);
    }
    m_model->setMarks(project.hasMarkIn ? std::optional<qint64>(project.markInMs) : std::nullopt,
                      project.hasMarkOut ? std::optional<qint64>(project.markOutMs) : std::nullopt);
}
