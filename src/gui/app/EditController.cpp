/*
 * Turns the user's editing commands into calls on the clip editor, the model and the audio engine,
 * and reports the outcome as status text. Changes to the clips themselves go through the
 * ClipEditor, while the selection and the IN and OUT marks are set on the ClipModel directly.
 * Commands that act at the playhead take the time from the engine in milliseconds.
 */
#include "gui/app/EditController.h"

#include <algorithm>

#include <QUndoStack>

#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilencePreferences.h"
#include "core/project/Document.h"
#include "core/clips/TimeFormat.h"
#include "gui/waveform/WaveformWidget.h"

EditController::EditController(Document *document, ClipEditor *editor, AudioEngine *engine,
                               WaveformWidget *view, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_model(document->clips())
    , m_editor(editor)
    , m_engine(engine)
    , m_view(view)
{
}

void EditController::createClip(qint64 startMs, qint64 endMs)
{
    m_editor->addClip(startMs, endMs);
    emit statusMessage(tr("Created clip: %1 - %2").arg(formatTime(startMs), formatTime(endMs)));
}

void EditController::selectClip(const QString &id)
{
    m_model->setSelectedClip(id);
}

// An unknown id is ignored without a message. For a known clip, an empty result from the editor
// means that the time given could not split it.
void EditController::splitClip(const QString &id, qint64 atMs)
{
    if (!m_model->find(id))
        return;
    if (m_editor->splitClip(id, atMs).isEmpty()) {
        emit statusMessage(tr("Invalid split point"));
        return;
    }
    showSplit(atMs);
}

void EditController::splitAtPlayhead()
{
    // Read once, so that the message names the time of the split even while playback moves on.
    const qint64 t = m_engine->position();
    if (m_editor->splitAt(t).isEmpty()) {
        emit statusMessage(tr("No clip at playhead position to split"));
        return;
    }
    showSplit(t);
}

void EditController::showSplit(qint64 atMs)
{
    emit statusMessage(tr("Split clip at %1").arg(formatTime(atMs)));
}

void EditController::renameClip(const QString &id, const QString &name)
{
    m_editor->renameClip(id, name);
}

void EditController::finishRename()
{
    m_editor->finishRename();
}

void EditController::finishDrag(const QString &id, qint64 startMsBefore, qint64 endMsBefore)
{
    m_editor->commitDrag(id, startMsBefore, endMsBefore);
}

void EditController::deleteClip(const QString &id)
{
    if (!m_model->find(id))
        return;
    m_editor->removeClip(id);
}

void EditController::deleteSelectedClip()
{
    // Without a selection the id is empty and nothing happens.
    const QString id = m_model->selectedClipId();
    if (!id.isEmpty())
        deleteClip(id);
}

void EditController::previewClip(const QString &id)
{
    if (const ClipRegion *clip = m_model->find(id))
        m_engine->playRegion(clip->startMs, clip->endMs);
}

void EditController::clearAllClips()
{
    if (m_model->isEmpty())
        return;
    m_editor->clearAll();
}

void EditController::markIn()
{
    m_model->setMarkIn(m_engine->position());
    // The mark is read back from the model, so the text shows what was stored. Dereferencing it
    // relies on the setter having left a value.
    showMarkStatus(tr("Mark IN: %1").arg(formatTime(*m_model->markIn())));
}

void EditController::markOut()
{
    m_model->setMarkOut(m_engine->position());
    showMarkStatus(tr("Mark OUT: %1").arg(formatTime(*m_model->markOut())));
}

void EditController::showMarkStatus(const QString &singleMarkText)
{
    const auto in = m_model->markIn();
    const auto out = m_model->markOut();
    if (!in || !out) {
        emit statusMessage(singleMarkText);
        return;
    }
    // The marks may be set in either order. IN at 5000 and OUT at 2000 are shown as 2000 to 5000
    // with a duration of 3000.
    const qint64 first = std::min(*in, *out);
    const qint64 last = std::max(*in, *out);
    emit statusMessage(tr("IN: %1 | OUT: %2 | Duration: %3 | Press X to create clip")
                           .arg(formatTime(first), formatTime(last), formatTime(last - first)));
}

void EditController::createClipFromMarks()
{
    // Read before createFromMarks(), so the message does not depend on whether that call keeps the
    // marks. The 0 only stands in for a missing mark, a case whose message shows no times.
    const qint64 in = m_model->markIn().value_or(0);
    const qint64 out = m_model->markOut().value_or(0);
    switch (m_editor->createFromMarks()) {
    case ClipEditor::MarksOutcome::MissingMark:
        emit statusMessage(tr("Set Mark IN (I) and Mark OUT (O) first"));
        return;
    case ClipEditor::MarksOutcome::TooShort:
        // The limit is spelled out in the text, so it must be changed together with the minimum
        // the editor applies.
        emit statusMessage(tr("Clip too short (minimum 100ms)"));
        return;
    case ClipEditor::MarksOutcome::Created:
        emit statusMessage(tr("Created clip: %1 - %2")
                               .arg(formatTime(std::min(in, out)), formatTime(std::max(in, out))));
        return;
    }
}

void EditController::detectSilence()
{
    // The silence settings are loaded on every run, so a change to them counts from the next
    // detection on.
    showSilenceOutcome(
        m_editor->clipsFromSilences(loudnessTracks(), SilencePreferences::load()));
}

LoudnessTracks EditController::loudnessTracks() const
{
    return m_document->loudnessTracks();
}

void EditController::showSilenceOutcome(const ClipEditor::SilenceOutcome &outcome)
{
    // Regions go to the view only when it has a waveform and a duration to place them against.
    // This comes before the check for a problem, so silences that were found are shown even when
    // no clips came of them.
    if (!m_view->peaks().isEmpty() && m_view->durationMs() > 0)
        m_view->setSilentRegions(outcome.silences);
    emit silenceDetected();
    if (!outcome.problem.isEmpty()) {
        emit statusMessage(outcome.problem);
        return;
    }
    emit statusMessage(tr("Created %1 clips from %2 silent regions detected")
                           .arg(outcome.created)
                           .arg(outcome.silences.size()));
}

void EditController::jumpAcrossClips(bool forward)
{
    // The atEnd flag is tested before the index, so a jump that stops at the last or first clip is
    // not mistaken for an empty list.
    const ClipEditor::Jump jump = m_editor->nextClip(m_engine->position(), forward);
    if (jump.atEnd)
        emit statusMessage(forward ? tr("Already at the last clip")
                                   : tr("Already at the first clip"));
    else if (jump.index < 0)
        emit statusMessage(tr("No clips to navigate"));
    else
        jumpToClip(jump.index);
}

// The index counts from 0 and must be valid for the model, which the caller ensures by sorting out
// negative values. The message counts from 1, so index 0 reads as Clip 1.
void EditController::jumpToClip(int index)
{
    const ClipRegion &clip = m_model->at(index);
    const qint64 start = clip.startMs;
    m_model->setSelectedClip(clip.id);
    m_engine->seek(start);
    m_view->ensurePositionVisible(start);
    emit statusMessage(tr("Jumped to Clip %1 at %2").arg(index + 1).arg(formatTime(start)));
}

void EditController::clearSelectionAndMarks()
{
    m_model->clearSelection();
    m_model->clearMarks();
    emit statusMessage(tr("Selection cleared"));
}

void EditController::reportUndone()
{
    const QUndoStack *stack = m_model->undoStack();
    // The step just undone is the one at the new index.
    emit statusMessage(tr("Undone: %1").arg(stack->text(stack->index())));
}

void EditController::reportRedone()
{
    const QUndoStack *stack = m_model->undoStack();
    // Call this after the redo, when the index has moved past the step. Redoing the second of
    // three steps leaves the index at 2, and text(1) names that step.
    emit statusMessage(tr("Redone: %1").arg(stack->text(stack->index() - 1)));
}
