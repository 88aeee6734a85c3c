#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/clips/ClipListEntry.h"
#include "core/export/LoudnessAdjustment.h"

// Everything one FFmpeg run needs, fixed when the export is planned so that changing the
// settings during an export affects only the next one.
struct ExportJob
{
    QString inputFile;
    // The clip's final path; FFmpeg writes to writeFile, which is moved here once complete.
    QString outputFile;
    qint64 startMs = 0;
    qint64 endMs = 0;
    QString format;
    int bitrate = 0;

    // Empty means FFmpeg writes outputFile itself.
    QString writeFile;
    // Bit depth of a lossless source; 0 for a lossy one.
    int sourceBits = 0;
    // The stream is copied as it is instead of being encoded.
    bool streamCopy = false;
    // "key=value" tags written into the file.
    QStringList metadata;
    // Not empty: the clip is not run and fails with this text.
    QString refusal;

    // Filters for the cut clip, its time 0 at the clip's start: gain and fades.
    QString audioFilter;
    LoudnessAdjustment loudness;

    // One stretch of the source in a joined file, with its own filters.
    struct Segment
    {
        qint64 startMs = 0;
        qint64 endMs = 0;
        QString audioFilter;
    };
    // Not empty: one file joined from these, in order, instead of the one clip above.
    QList<Segment> segments;
    // The joined file's filter graph and FFmpeg metadata text (its chapters), as files.
    QString filterScriptFile;
    QString metadataFile;
    // In the joined file's time.
    QList<ClipListEntry> chapters;
    // The chapters are the container's own; otherwise they travel as comments in the tags.
    bool containerChapters = false;
    // One per clip of a joined file.
    QList<LoudnessAdjustment> chapterLoudness;
    // A file from an earlier export is at outputFile: keep it and write nothing, or put the
    // new one in its place.
    bool skipExisting = false;
    bool replaceExisting = false;
    // Told to the user with the clip's result, such as a cut at the end of the audio.
    QString note;
    // A picture file carried into the clip as its cover, or empty.
    QString coverFile;
    // Resample to this rate; 0 keeps the source's.
    int sampleRate = 0;
    // FFmpeg is stopped after this long and the clip fails; 0 sets no limit.
    int timeLimitMs = 0;
};
