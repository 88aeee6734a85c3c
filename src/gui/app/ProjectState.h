#pragma once

#include "core/project/ProjectData.h"

class AudioEngine;
class ClipModel;
class ExportPanel;
class WaveformWidget;

// What a project file records of the window, taken from the parts that hold it and given back
// to them once the project's audio has loaded.
class ProjectState
{
public:
    ProjectState(ClipModel *model, AudioEngine *engine, WaveformWidget *view, ExportPanel *panel);

    ProjectData capture(const QString &audioFile) const;
    void apply(const ProjectData &project);

private:
    ClipModel *m_model;
    AudioEngine *m_engine;
    WaveformWidget *m_view;
    ExportPanel *m_panel;
};
