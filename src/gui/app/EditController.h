#pragma once

#include <QObject>
#include <QString>

#include "core/clips/ClipEditor.h"

class AudioEngine;
class ClipModel;
class Document;
struct LoudnessTracks;
class WaveformWidget;

// The clip edits a user starts from the view, the list, the menus or the keys, each with the
// status text it leaves. Questions stay with the window; this only acts.
class EditController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditController)

public:
    EditController(Document *document, ClipEditor *editor, AudioEngine *engine,
                   WaveformWidget *view, QObject *parent = nullptr);

    void createClip(qint64 startMs, qint64 endMs);
    void selectClip(const QString &id);
    void splitClip(const QString &id, qint64 atMs);
    void splitAtPlayhead();
    void renameClip(const QString &id, const QString &name);
    void finishRename();
    void finishDrag(const QString &id, qint64 startMsBefore, qint64 endMsBefore);
    void deleteClip(const QString &id);
    void deleteSelectedClip();
    void previewClip(const QString &id);
    void clearAllClips();
    void markIn();
    void markOut();
    void createClipFromMarks();
    // With the saved detection settings, on the document's loudness tracks.
    void detectSilence();
    // What detection reads, here and in the settings dialog alike.
    LoudnessTracks loudnessTracks() const;
    // What a detection did, run here or from the settings dialog.
    void showSilenceOutcome(const ClipEditor::SilenceOutcome &outcome);
    void jumpToNextClip() { jumpAcrossClips(true); }
    void jumpToPreviousClip() { jumpAcrossClips(false); }
    void clearSelectionAndMarks();
    // Called right after the undo stack stepped back or forward.
    void reportUndone();
    void reportRedone();

signals:
    void statusMessage(const QString &text);
    void silenceDetected();

private:
    void showSplit(qint64 atMs);
    void showMarkStatus(const QString &singleMarkText);
    void jumpAcrossClips(bool forward);
    void jumpToClip(int index);

    Document *m_document;
    ClipModel *m_model;
    ClipEditor *m_editor;
    AudioEngine *m_engine;
    WaveformWidget *m_view;
};
