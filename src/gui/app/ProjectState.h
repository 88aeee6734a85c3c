#pragma once

#include "core/project/ProjectData.h"

class AudioEngine;
class Document;
class WaveformWidget;

// What a project file records: the document's work and the window's view of it (playhead,
// zoom, scroll), taken together and given back once the project's audio has loaded.
class ProjectState
{
public:
    ProjectState(Document *document, AudioEngine *engine, WaveformWidget *view);

    ProjectData capture() const;
    void apply(const ProjectData &project);

private:
    Document *m_document;
    AudioEngine *m_engine;
    WaveformWidget *m_view;
};
