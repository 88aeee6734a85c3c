#pragma once

#include <QList>
#include <QString>

#include "core/clips/ClipListEntry.h"
#include "core/interchange/ClipListFormat.h"

// What reading a clip list gave. When ok is false nothing may be imported and error says why;
// otherwise entries hold the clips and the counts say what was left out and why.
struct ClipListReadResult
{
    // Keeps the first message; every refused line is counted.
    void refuse(const QString &message);
    void refuseLine(int line, const QString &what);
    // Nothing is imported, for the given reason.
    void fail(const QString &message);

    bool ok = true;
    QString error;
    ClipListFormat format = ClipListFormat::LabelTrack;
    QList<ClipListEntry> entries;

    int skippedPointLabels = 0;
    int skippedFrequencyLines = 0;
    // Tracks or chapters whose end is the file's end, left out because no duration was given.
    int skippedWithoutEnd = 0;
    int clippedToEnd = 0;
    // Clips that start at or after the file's end.
    int droppedPastEnd = 0;

    int refusedLines = 0;
    // "line 7: end 12.5 is before start 14.0"
    QString firstRefusal;
};
