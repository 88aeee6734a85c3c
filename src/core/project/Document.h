#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/audio/AudioInfo.h"
#include "core/audio/PeakPyramid.h"
#include "core/audio/RmsTracks.h"
#include "core/export/ExportSettings.h"

class ClipModel;
class QUndoStack;
struct LoudnessLevel;
struct LoudnessTracks;
struct ProjectData;

// The open recording and the work on it: its clips with their undo history, the audio file and
// what is known of it, its loudness, the export settings and the project file. Every part of
// the program reads these here; none keeps a copy of its own.
class Document : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Document)

public:
    // exportSettings: what a new piece of work starts with.
    explicit Document(const ExportSettings &exportSettings = {}, QObject *parent = nullptr);
    ~Document() override;

    ClipModel *clips() const { return m_clips; }
    QUndoStack *undoStack() const;

    // Empty when no recording is open.
    QString audioPath() const { return m_audioPath; }
    // Another recording: its clips, history, levels and what was known of the last one go.
    void setAudioPath(const QString &path);
    // Filled in once the file has loaded; default until then.
    const AudioInfo &audioInfo() const { return m_audioInfo; }
    void setAudioInfo(const AudioInfo &info);
    // The name that exported files are made from; empty before the file has loaded.
    QString baseName() const { return m_audioInfo.baseName; }

    // The waveform overview, one value per equal slice, and the finer levels when there are.
    const QList<float> &overview() const { return m_overview; }
    const PeakPyramid &detailLevels() const { return m_levels; }
    // One per channel of a stereo file; empty otherwise.
    const QList<PeakPyramid> &channelLevels() const { return m_channelLevels; }
    // The short-time RMS of the same decoding; empty with the placeholders.
    const RmsTracks &rmsTracks() const { return m_rms; }
    void setLevels(const QList<float> &overview, const PeakPyramid &levels,
                   const QList<PeakPyramid> &channelLevels = {}, const RmsTracks &rms = {});
    // The finest peaks at hand, within the file's length, as drawn.
    LoudnessLevel finestLevel() const;
    // Every loudness track within the file's length; what detection runs on.
    LoudnessTracks loudnessTracks() const;

    const ExportSettings &exportSettings() const { return m_exportSettings; }
    // A change is saved with the project, so it counts as unsaved work. Until a bitrate is
    // chosen it follows the recording's own (ExportSettings::defaultBitrate).
    void setExportSettings(const ExportSettings &settings);

    // Where Save writes; empty when the work was never saved or opened as a project.
    QString projectPath() const { return m_projectPath; }
    void setProjectPath(const QString &path);

    // What a project file records of the work (the view's values are the window's to add).
    ProjectData toProject() const;
    // The project's clips, marks and export settings, on the audio already set; a fresh
    // history. Not marked saved: the caller does that once the rest is in place.
    void load(const ProjectData &project);

    // Unsaved work: clip edits since the last save (the undo history's clean point), or
    // changed export settings.
    bool isModified() const;
    // What is held now is what the project file holds.
    void markSaved();
    // Nothing open: no audio, no clips, no history, no project file.
    void clear();

signals:
    void audioPathChanged(const QString &path);
    void audioInfoChanged(const AudioInfo &info);
    void levelsChanged();
    void exportSettingsChanged(const ExportSettings &settings);
    void projectPathChanged(const QString &path);
    void modifiedChanged(bool modified);

private:
    void setSettingsChanged(bool changed);
    void followSourceBitrate();
    void dropRecording();

    ClipModel *m_clips;
    QString m_audioPath;
    AudioInfo m_audioInfo;
    QList<float> m_overview;
    PeakPyramid m_levels;
    QList<PeakPyramid> m_channelLevels;
    RmsTracks m_rms;
    ExportSettings m_exportSettings;
    QString m_projectPath;
    bool m_settingsChanged = false;
    bool m_modified = false;
};
