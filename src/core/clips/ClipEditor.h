#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "core/clips/ClipListEntry.h"
#include "core/analysis/SilenceDetector.h"
#include "core/analysis/SilenceSettings.h"
#include "core/analysis/SilentRegion.h"

struct LoudnessTracks;

class ClipModel;

// The clip edits a user asks for, each one undo step on the model's stack. The window, the
// command line and the tests call the same code.
class ClipEditor
{
    Q_DECLARE_TR_FUNCTIONS(ClipEditor)
public:
    enum class MarksOutcome { Created, MissingMark, TooShort };
    struct SilenceOutcome
    {
        QList<SilentRegion> silences;
        int created = 0;
        int removed = 0;
        // Why nothing changed; empty when the clips did.
        QString problem;
    };
    struct Jump
    {
        // -1 when there is no clip that way.
        int index = -1;
        // There are clips, but none beyond the position that way.
        bool atEnd = false;
    };

    // Shorter spans between the marks make no clip.
    static constexpr qint64 MinMarkedClipMs = 100;

    explicit ClipEditor(ClipModel *model);

    QString addClip(qint64 startMs, qint64 endMs);
    MarksOutcome createFromMarks();
    // The new right half's id; empty when no clip holds the time strictly inside.
    QString splitAt(qint64 ms);
    QString splitClip(const QString &id, qint64 ms);
    void removeClip(const QString &id);
    // Every change of the name until finishRename() is one step.
    void renameClip(const QString &id, const QString &name);
    void finishRename();
    void setClipColor(const QString &id, const QColor &color);
    // A drag has moved the clip live, from these times to where it is now: one step for all
    // of its moves; none when it ended where it began.
    void commitDrag(const QString &id, qint64 startMsBefore, qint64 endMsBefore);
    void clearAll();
    // Makes the sound between the pauses the clips, in one undo step; nothing changes when no
    // pause or no sound is found.
    SilenceOutcome clipsFromSilences(const LoudnessTracks &tracks,
                                     const SilenceSettings &settings = {});
    // The entries as clips, in one undo step; replace drops the clips there were. A name that is
    // only the clip's own display name stays unset, so that written and read back it is the
    // same unnamed clip. Returns the number of clips added.
    int importClips(const QList<ClipListEntry> &entries, bool replace);
    // Every clip as a clip list entry; an unnamed clip gets its display name.
    QList<ClipListEntry> clipListEntries() const;
    // The clips that detection would add: all of them when the old ones go, else those that
    // overlap no clip that is kept.
    QList<SilenceDetector::Span> clipsToAdd(const QList<SilenceDetector::Span> &detected,
                                            SilenceSettings::ExistingClips existing) const;
    // The nearest clip start more than 50 ms ahead in that direction; at the ends it stops, as a
    // list does, so that a jump never lands on the clip at the other end.
    Jump nextClip(qint64 positionMs, bool forward) const;

private:
    ClipModel *m_model;
    int m_renameEditing = 0;
};
