/*
 * Holds the state of the open recording and announces changes to it by signal. Unsaved work has
 * two sources, the undo stack's clean state and m_settingsChanged; m_modified keeps what was last
 * announced, so modifiedChanged is emitted only when the two combined flip. The audio path has to
 * be set before load(), because setAudioPath() resets the clips.
 */
#include "core/project/Document.h"

#include <algorithm>
#include <cmath>

#include <QUndoStack>

#include "core/analysis/LoudnessTracks.h"
#include "core/clips/ClipModel.h"
#include "core/project/ProjectData.h"

Document::Document(const ExportSettings &exportSettings, QObject *parent)
    : QObject(parent)
    , m_clips(new ClipModel(this))
    , m_exportSettings(exportSettings)
{
    // Undoing back to the clean point announces nothing while changed export settings still wait
    // to be saved.
    connect(undoStack(), &QUndoStack::cleanChanged, this, [this] {
        if (isModified() != m_modified)
            emit modifiedChanged(m_modified = isModified());
    });
}

Document::~Document() = default;

QUndoStack *Document::undoStack() const
{
    return m_clips->undoStack();
}

void Document::setAudioPath(const QString &path)
{
    // The old recording goes first, so audioPathChanged finds none of its clips or levels; the
    // levelsChanged sent from here still sees the old path.
    dropRecording();
    m_audioPath = path;
    emit audioPathChanged(path);
}

void Document::setAudioInfo(const AudioInfo &info)
{
    m_audioInfo = info;
    emit audioInfoChanged(info);
    // Comes after audioInfoChanged, so a new default bitrate reaches listeners as a second signal.
    followSourceBitrate();
}

// A default, not a change of the work: nothing to save, and a later source brings its own.
void Document::followSourceBitrate()
{
    if (m_exportSettings.bitrateChosen)
        return;
    const int bitrate = ExportSettings::defaultBitrate(m_audioInfo.lossyBitrateKbps);
    if (bitrate == m_exportSettings.bitrate)
        return;
    m_exportSettings.bitrate = bitrate;
    emit exportSettingsChanged(m_exportSettings);
}

void Document::setLevels(const QList<float> &overview, const PeakPyramid &levels,
                         const QList<PeakPyramid> &channelLevels, const RmsTracks &rms)
{
    // All four are set before the one signal, so a listener never sees the levels of two
    // recordings mixed.
    m_overview = overview;
    m_levels = levels;
    m_channelLevels = channelLevels;
    m_rms = rms;
    emit levelsChanged();
}

LoudnessLevel Document::finestLevel() const
{
    return loudnessTracks().peak;
}

LoudnessTracks Document::loudnessTracks() const
{
    return LoudnessTracks::of(m_overview, m_levels, m_rms, m_audioInfo.durationMs);
}

void Document::setExportSettings(const ExportSettings &settings)
{
    if (settings == m_exportSettings)
        return;
    m_exportSettings = settings;
    setSettingsChanged(true);
    emit exportSettingsChanged(settings);
}

void Document::setProjectPath(const QString &path)
{
    if (path == m_projectPath)
        return;
    m_projectPath = path;
    emit projectPathChanged(path);
}

ProjectData Document::toProject() const
{
    ProjectData data;
    data.audioFile = m_audioPath;
    data.clips = m_clips->clips().clips();
    data.hasMarkIn = m_clips->markIn().has_value();
    data.hasMarkOut = m_clips->markOut().has_value();
    // Without a mark the time is recorded as 0; the has flags tell that from a mark at 0.
    data.markInMs = m_clips->markIn().value_or(0);
    data.markOutMs = m_clips->markOut().value_or(0);
    data.exportSettings = m_exportSettings.toJson();
    return data;
}

void Document::load(const ProjectData &project)
{
    // This flags the work as unsaved when the project's settings differ from the current ones.
    if (!project.exportSettings.isEmpty())
        setExportSettings(ExportSettings::fromJson(project.exportSettings, m_exportSettings));
    // Settings without a chosen bitrate take the default for the audio already set.
    followSourceBitrate();
    ClipRegionStore clips;
    for (const ClipRegion &clip : project.clips)
        clips.append(clip);
    m_clips->resetClips(clips);
    m_clips->setMarks(project.hasMarkIn ? std::optional<qint64>(project.markInMs) : std::nullopt,
                      project.hasMarkOut ? std::optional<qint64>(project.markOutMs) : std::nullopt);
}

bool Document::isModified() const
{
    return m_settingsChanged || !undoStack()->isClean();
}

void Document::markSaved()
{
    // If the settings changed too, isModified() stays true after setClean() and the next call
    // announces the change; either way modifiedChanged comes at most once.
    undoStack()->setClean();
    setSettingsChanged(false);
}

void Document::clear()
{
    dropRecording();
    m_clips->clearMarks();
    m_audioPath.clear();
    emit audioPathChanged(m_audioPath);
    setProjectPath(QString());
    // The export settings themselves stay as they are; only their unsaved flag is dropped.
    setSettingsChanged(false);
}

void Document::setSettingsChanged(bool changed)
{
    m_settingsChanged = changed;
    if (isModified() != m_modified)
        emit modifiedChanged(m_modified = isModified());
}

void Document::dropRecording()
{
    m_clips->resetClips();
    // Reset without audioInfoChanged; both callers emit audioPathChanged afterwards.
    m_audioInfo = AudioInfo();
    m_overview.clear();
    m_levels = PeakPyramid();
    m_channelLevels.clear();
    m_rms = RmsTracks();
    emit levelsChanged();
}
