/*
 * Turns requests into changes of the ClipModel, each recorded on its undo stack. Adding, removing,
 * renaming and recolouring push a command whose first redo makes the change. Splitting, clearing,
 * silence detection and import work the other way round: they copy the list, change the model,
 * then push a ClipRegionCommand with that copy, since its first redo only reads the state it
 * finds. Requests that would change nothing return before a push, so they leave no empty undo
 * step.
 */
#include "core/clips/ClipEditor.h"

#include <algorithm>

#include <QUndoStack>

#include "core/clips/AddClipCommand.h"
#include "core/clips/ClipChangeCommand.h"
#include "core/clips/ClipModel.h"
#include "core/clips/ClipRegionCommand.h"
#include "core/clips/RemoveClipCommand.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilenceText.h"

ClipEditor::ClipEditor(ClipModel *model)
    : m_model(model)
{
}

QString ClipEditor::addClip(qint64 startMs, qint64 endMs)
{
    // The id is made here and copies keep it, so it also names the clip that the command puts in
    // the model.
    const ClipRegion clip(startMs, endMs);
    m_model->undoStack()->push(new AddClipCommand(m_model, clip));
    return clip.id;
}

ClipEditor::MarksOutcome ClipEditor::createFromMarks()
{
    const auto in = m_model->markIn();
    const auto out = m_model->markOut();
    if (!in || !out)
        return MarksOutcome::MissingMark;
    // The marks may have been set in either order: In at 8000 and Out at 5000 give a clip from
    // 5000 to 8000.
    const qint64 start = std::min(*in, *out);
    const qint64 end = std::max(*in, *out);
    // Marks at 5000 and 5080 are only 80 ms apart and make no clip; they stay set, so one of them
    // can be moved for another try.
    if (end - start < MinMarkedClipMs)
        return MarksOutcome::TooShort;
    addClip(start, end);
    m_model->clearMarks();
    return MarksOutcome::Created;
}

QString ClipEditor::splitAt(qint64 ms)
{
    const ClipRegion *clip = m_model->clipAt(ms);
    return clip ? splitClip(clip->id, ms) : QString();
}

QString ClipEditor::splitClip(const QString &id, qint64 ms)
{
    const ClipRegion *found = m_model->find(id);
    // A time on either edge is refused too, as it would leave one half with no length.
    if (!found || ms <= found->startMs || ms >= found->endMs)
        return {};
    const ClipRegion left = *found;
    // Must be taken before the first setter below. It is the list that undo brings back, with the
    // clip still whole.
    const ClipRegionStore before = m_model->clips();
    // A clip "Take" from 1000 to 5000 split at 3000 becomes "Take_1" from 1000 to 3000, under the
    // old id and colour, and "Take_2" from 3000 to 5000, with a new id and the next palette
    // colour. An unnamed clip leaves both halves unnamed.
    ClipRegion right(ms, left.endMs);
    if (!left.customName.isEmpty()) {
        right.customName = left.customName + QStringLiteral("_2");
        m_model->setClipName(id, left.customName + QStringLiteral("_1"));
    }
    m_model->setClipTimes(id, left.startMs, ms);
    m_model->addClip(right);
    m_model->undoStack()->push(new ClipRegionCommand(m_model, tr("Split clip"), before));
    return right.id;
}

void ClipEditor::removeClip(const QString &id)
{
    if (m_model->find(id))
        m_model->undoStack()->push(new RemoveClipCommand(m_model, id));
}

void ClipEditor::renameClip(const QString &id, const QString &name)
{
    const ClipRegion *clip = m_model->find(id);
    if (!clip || clip->customName == name)
        return;
    ClipRegion after = *clip;
    after.customName = name;
    // The current m_renameEditing value is the merge key, so successive renames of this clip fold
    // into the step on top of the stack. The text is built before the push and shows the name from
    // before the change.
    m_model->undoStack()->push(new ClipChangeCommand(
        m_model, tr("Rename clip %1").arg(clip->displayName()), *clip, after, m_renameEditing));
}

void ClipEditor::finishRename()
{
    // A new key keeps the next rename, even of the same clip, out of the step before it.
    ++m_renameEditing;
}

void ClipEditor::setClipColor(const QString &id, const QColor &color)
{
    const ClipRegion *clip = m_model->find(id);
    if (!clip || clip->color == color)
        return;
    ClipRegion after = *clip;
    after.color = color;
    m_model->undoStack()->push(new ClipChangeCommand(
        m_model, tr("Change colour of clip %1").arg(clip->displayName()), *clip, after));
}

void ClipEditor::commitDrag(const QString &id, qint64 startMsBefore, qint64 endMsBefore)
{
    const ClipRegion *clip = m_model->find(id);
    if (!clip || (clip->startMs == startMsBefore && clip->endMs == endMsBefore))
        return;
    // The model already holds the end position, so the old state is rebuilt from the current clip
    // and the times the caller kept. The redo run by the push then finds its values in place and
    // changes nothing.
    ClipRegion before = *clip;
    before.startMs = startMsBefore;
    before.endMs = endMsBefore;
    // Equal length means a move: 1000 to 3000 dragged to 1500 to 3500 is still 2000 ms long.
    // Ending at 1000 to 3500 it is a resize.
    const bool moved = clip->endMs - clip->startMs == endMsBefore - startMsBefore;
    const QString text = moved ? tr("Move clip %1") : tr("Resize clip %1");
    m_model->undoStack()->push(
        new ClipChangeCommand(m_model, text.arg(before.displayName()), before, *clip));
}

void ClipEditor::clearAll()
{
    if (m_model->isEmpty())
        return;
    const ClipRegionStore before = m_model->clips();
    m_model->restore({});
    m_model->undoStack()->push(new ClipRegionCommand(m_model, tr("Clear all clips"), before));
}

ClipEditor::SilenceOutcome ClipEditor::clipsFromSilences(const LoudnessTracks &tracks,
                                                         const SilenceSettings &settings)
{
    const SilenceDetector::Detection detection = SilenceDetector::detect(tracks, settings);
    SilenceOutcome outcome;
    // Filled in before the early returns, so the caller gets the pauses found even when no clip is
    // made.
    outcome.silences = detection.silences;
    outcome.problem = SilenceText::whyNoClips(detection, settings, tracks.durationMs());
    if (!outcome.problem.isEmpty())
        return outcome;
    const QList<SilenceDetector::Span> spans = clipsToAdd(detection.clips, settings.existingClips);
    const bool replace = settings.existingClips == SilenceSettings::ExistingClips::Replace;
    // Counted now, because restore() below replaces the list that size() reads.
    outcome.removed = replace ? m_model->size() : 0;
    outcome.created = static_cast<int>(spans.size());
    if (outcome.created == 0 && outcome.removed == 0)
        return outcome;
    const ClipRegionStore before = m_model->clips();
    ClipRegionStore after = replace ? ClipRegionStore() : before;
    for (const SilenceDetector::Span &span : spans)
        after.append(ClipRegion(span.startMs, span.endMs));
    // restore() sorts its own copy but sends clipAdded in the order of the list it is given, so
    // sorting here makes those signals come in start order.
    after.sortByStart();
    m_model->restore(after);
    m_model->undoStack()->push(new ClipRegionCommand(m_model, tr("Auto-detect clips"), before));
    return outcome;
}

QList<SilenceDetector::Span> ClipEditor::clipsToAdd(const QList<SilenceDetector::Span> &detected,
                                                    SilenceSettings::ExistingClips existing) const
{
    if (existing == SilenceSettings::ExistingClips::Replace || m_model->isEmpty())
        return detected;
    QList<SilenceDetector::Span> added;
    for (SilenceDetector::Span span : detected) {
        bool free = true;
        for (const ClipRegion &clip : m_model->clips()) {
            // Spans that only touch do not overlap: beside a clip from 1000 to 2000, a span from
            // 2000 to 3000 is free, while one from 1999 is not.
            if (clip.startMs < span.endMs && clip.endMs > span.startMs) {
                free = false;
                break;
            }
        }
        if (free)
            added.append(span);
    }
    return added;
}

int ClipEditor::importClips(const QList<ClipListEntry> &entries, bool replace)
{
    // An empty list with replace set still goes on when there are clips: it removes them as one
    // undo step and returns 0.
    if (entries.isEmpty() && (!replace || m_model->isEmpty()))
        return 0;
    const ClipRegionStore before = m_model->clips();
    ClipRegionStore after = replace ? ClipRegionStore() : before;
    for (const ClipListEntry &entry : entries) {
        ClipRegion clip(entry.startMs, entry.endMs);
        // An entry "Clip 0:12.340" that starts at 12345 is 5 ms off, within the tolerance, so the
        // clip stays unnamed and its display name keeps following its start.
        if (!ClipRegion::isGeneratedName(entry.name, entry.startMs))
            clip.customName = entry.name;
        after.append(clip);
    }
    // Entries may come in any order, as restore() sorts the list it keeps.
    m_model->restore(after);
    m_model->undoStack()->push(new ClipRegionCommand(m_model, tr("Import clips"), before));
    return static_cast<int>(entries.size());
}

QList<ClipListEntry> ClipEditor::clipListEntries() const
{
    QList<ClipListEntry> entries;
    entries.reserve(m_model->size());
    for (const ClipRegion &clip : m_model->clips())
        entries.append({clip.startMs, clip.endMs, clip.displayName()});
    return entries;
}

ClipEditor::Jump ClipEditor::nextClip(qint64 positionMs, bool forward) const
{
    if (m_model->isEmpty())
        return {};
    const auto beyond = [forward](qint64 a, qint64 b) { return forward ? a > b : a < b; };
    // The margin lets repeated jumps get away from a clip the position is already at. Forward from
    // 10000, a start at 10050 is passed over and one at 10051 counts.
    const qint64 threshold = forward ? positionMs + 50 : positionMs - 50;
    int nearest = -1;
    for (int i = 0; i < m_model->size(); ++i) {
        const qint64 start = m_model->at(i).startMs;
        // A candidate replaces the nearest one only when that one lies farther out in the jump
        // direction, so forward finds the smallest start past the threshold and backward the
        // largest. Of equal starts the first in the list wins.
        if (beyond(start, threshold) &&
            (nearest < 0 || beyond(m_model->at(nearest).startMs, start)))
            nearest = i;
    }
    // atEnd is true only here, with clips in the list but none that way; an empty list has
    // returned above with atEnd false.
    return {nearest, nearest < 0};
}
