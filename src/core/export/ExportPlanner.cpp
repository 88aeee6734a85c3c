/*
 * Planning is a chain of static functions that keep no state between calls. Plan resolves which
 * clips are wanted, then either builds one job per clip or hands over to planJoined, which builds
 * a single job with segments and chapters. A problem with the whole export ends up in the plan's
 * refusal, while a bad clip in a per-clip export only marks its own job. For loudness,
 * loudnessSpans lists the stretches to measure and applyLoudness must then receive the results in
 * that order, on the same plan. JoinMetadata turns a finished joined job into the text FFmpeg
 * reads for tags and chapters.
 */
#include "core/export/ExportPlanner.h"

#include <algorithm>
#include <utility>
#include <climits>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/audio/AudioFormats.h"
#include "core/clips/ClipRegion.h"
#include "core/export/ExportScope.h"
#include "core/clips/TimeFormat.h"
#include "core/export/ExportSettings.h"
#include "core/export/FfmpegCommand.h"
#include "core/export/FileNamePattern.h"
#include "core/export/LoudnessNormalizer.h"
#include "core/export/OutputPathPlanner.h"
#include "core/interchange/ChapterMetadataFormat.h"

namespace {

// Where FFmpeg writes chapters into the container itself; the rest keep them as comments.
const QStringList &containerChapterFormats()
{
    // Compared with the lower-case suffix that chapterFormat returns, so entries here must be
    // lower case. Of the formats chapterFormats offers, ogg, opus and flac are left over and take
    // the comment form in joinMetadata.
    static const QStringList formats = {"mp3", "m4a", "m4b", "mka"};
    return formats;
}

// Chains two FFmpeg filters so that the first runs before the second. An empty side adds no comma,
// since a stray one would be an empty filter in the graph; two empty sides give an empty result.
QString joinFilters(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(',') + second;
}

// A copied stream is never decoded, so nothing can filter it; plan uses this to turn down a copy
// combined with any of these settings.
bool changesSamples(const ExportSettings &settings)
{
    return settings.normalizeLoudness || settings.fadeInMs > 0 || settings.fadeOutMs > 0;
}

// Indexes count from 0 but the message counts from 1: index 5 in a list of 5 clips reads "There is
// no clip 6; the list has 5." Both planning paths index the clip list without a further check, so
// this has to run first.
QString chosenRefusal(const QList<int> &chosen, int clipCount)
{
    for (const int index : chosen) {
        if (index < 0 || index >= clipCount)
            return QCoreApplication::translate("ExportPlanner",
                                               "There is no clip %1; the list has %2.")
                .arg(index + 1)
                .arg(clipCount);
    }
    return QString();
}

// "Clip 3", or with its own name "Clip 3 ("Intro")", for messages that refer to one clip.
QString clipLabel(const ClipRegion &clip, int number)
{
    const QString numbered = QCoreApplication::translate("ExportPlanner", "Clip %1").arg(number);
    // Both texts go into one arg call, which fills the places in a single pass; a clip named
    // "50%1" therefore keeps its percent sign and digit.
    return clip.customName.isEmpty()
               ? numbered
               : QCoreApplication::translate("ExportPlanner", "%1 (\"%2\")")
                     .arg(numbered, FileNamePattern::validUtf16(clip.customName));
}

} // namespace

// A default scope goes through the same path as an explicit one.
ExportPlan ExportPlanner::plan(const QList<ClipRegion> &clips, const Source &source,
                               const ExportSettings &settings)
{
    return plan(clips, source, settings, ExportScope());
}

ExportPlan ExportPlanner::plan(const QList<ClipRegion> &clips, const Source &source,
                               const ExportSettings &settings, const ExportScope &scope)
{
    ExportPlan plan;
    // Holds positions in the full clip list, in the order the jobs will have. An empty choice
    // means every clip, not none.
    QList<int> chosen = scope.chosen;
    if (chosen.isEmpty()) {
        for (int i = 0; i < clips.size(); ++i)
            chosen.append(i);
    }
    plan.refusal = chosenRefusal(chosen, int(clips.size()));
    if (!plan.refusal.isEmpty())
        return plan;
    if (!scope.singleFile.isEmpty())
        return planJoined(clips, chosen, source, settings, scope.singleFile);
    // Creates the output folder when it is missing, so planning, and with it existingFiles, can
    // touch the disk.
    plan.refusal = check(int(chosen.size()), settings);
    if (!plan.refusal.isEmpty())
        return plan;
    QString format = settings.format;
    bool streamCopy = false;
    // The "original" choice is replaced by the source's own suffix here, so the code below sees
    // only real formats. A wav or flac source is still encoded, which is why fades and loudness
    // remain possible for it and are refused only for a true copy.
    if (format == OriginalFormat) {
        format = originalFormat(source.inputFile);
        if (format.isEmpty()) {
            plan.refusal = tr("Files of this type cannot be copied without re-encoding; "
                              "choose another format.");
            return plan;
        }
        streamCopy = copiesStream(format);
        if (streamCopy && changesSamples(settings)) {
            plan.refusal = tr("Loudness normalisation and fades change the audio, so the clips "
                              "cannot be copied as they are; choose another format.");
            return plan;
        }
    }
    // Absolute paths, so that no file name can read as an FFmpeg option or protocol.
    const QString input = QFileInfo(source.inputFile).absoluteFilePath();
    // Working copies that fitVorbis may lower for all clips at once. A sample rate still at 0
    // afterwards means no new rate was set.
    int bitrate = settings.bitrate;
    int sampleRate = 0;
    if (format == QLatin1String("ogg") && !streamCopy)
        plan.notes << fitVorbis(source, &bitrate, &sampleRate);
    OutputPathPlanner paths(settings.outputDirectory, format);
    // Counts the whole list, not the chosen clips, so numbers match the clip's place in the list:
    // exporting only clip 5 of 12 gives it number 5 and the tag "track=5/12".
    const int total = int(clips.size());
    for (const int i : std::as_const(chosen)) {
        const ClipRegion &clip = clips.at(i);
        const int number = i + 1;
        const QString clipName = FileNamePattern::clipDisplayName(number, clip.customName);
        ExportJob job;
        job.inputFile = input;
        job.startMs = clip.startMs;
        job.endMs = clip.endMs;
        job.format = format;
        job.bitrate = bitrate;
        job.sampleRate = sampleRate;
        job.sourceBits = source.bitsPerSample;
        job.streamCopy = streamCopy;
        // A refused clip still gets a job, which keeps the jobs in step with the chosen clips and
        // lets the others go ahead.
        job.refusal = clipRefusal(clip, number, source.durationMs);
        // With audio of 60000 ms, a clip ending at 60050 keeps its end and one ending at 60051 is
        // cut to 60000 with a note. A duration of 0 is unknown and cuts nothing.
        if (job.refusal.isEmpty() && source.durationMs > 0 &&
            clip.endMs > source.durationMs + EndToleranceMs) {
            job.endMs = source.durationMs;
            job.note = tr("%1 was cut at the end of the audio, %2; it was to end at %3.")
                           .arg(clipLabel(clip, number), formatTime(source.durationMs),
                                formatTime(clip.endMs));
        }
        // Comes after the cut above, so the limit follows the length that is really exported; the
        // fade filter below relies on the shortened end in the same way.
        job.timeLimitMs = timeLimitMs(job.endMs - job.startMs);
        if (keepsCover(format))
            job.coverFile = source.coverFile;
        const bool keepBoth = scope.existing == ExportScope::Existing::KeepBoth;
        bool onDisk = false;
        // One planner serves the whole loop, so each claim is made with the same folder and
        // format. The name is built from the clip's original times, even when its end was cut.
        job.outputFile = paths.claim(
            FileNamePattern::clipFileName(settings.namingPattern, source.baseName, number,
                                          clip.startMs, clip.endMs, clip.customName, total),
            keepBoth, &onDisk);
        job.skipExisting = onDisk && scope.existing == ExportScope::Existing::Skip;
        job.replaceExisting = onDisk && scope.existing == ExportScope::Existing::Replace;
        // An empty path means the name was not accepted. An earlier refusal is kept, since it
        // gives the first reason.
        if (job.outputFile.isEmpty() && job.refusal.isEmpty())
            job.refusal = tr("Clip %1 was not exported: its name leads out of the output folder.")
                              .arg(number);
        if (job.refusal.isEmpty())
            job.metadata = tags(source, clipName, number, total);
        if (!streamCopy)
            job.audioFilter = FfmpegCommand::fadeFilter(settings.fadeInMs, settings.fadeOutMs,
                                                        job.endMs - job.startMs);
        plan.jobs.append(job);
    }
    return plan;
}

int ExportPlanner::existingFiles(const QList<ClipRegion> &clips, const Source &source,
                                 const ExportSettings &settings, const ExportScope &scope)
{
    ExportScope skipping = scope;
    // Forces the mode in which plan marks a file found on disk as skipExisting, the flag counted
    // below. Under KeepBoth or Replace that flag would stay false and the count would be 0.
    skipping.existing = ExportScope::Existing::Skip;
    const ExportPlan planned = plan(clips, source, settings, skipping);
    return int(std::count_if(planned.jobs.cbegin(), planned.jobs.cend(),
                             [](const ExportJob &job) { return job.skipExisting; }));
}

// Expects indexes already checked by plan. Unlike a per-clip export, one unusable clip refuses the
// whole file, because leaving it out would silently change the recording and its chapters.
ExportPlan ExportPlanner::planJoined(const QList<ClipRegion> &clips, const QList<int> &chosen,
                                     const Source &source, const ExportSettings &settings,
                                     const QString &file)
{
    ExportPlan plan;
    const QFileInfo target(file);
    ExportSettings joined = settings;
    joined.outputDirectory = target.absolutePath();
    // The file's suffix decides the format and its folder the output directory; the values for
    // both in the settings are ignored.
    joined.format = chapterFormat(file);
    plan.refusal = check(int(chosen.size()), joined);
    if (!plan.refusal.isEmpty())
        return plan;
    if (joined.format.isEmpty()) {
        plan.refusal = tr("'%1' cannot hold chapters; name a file ending in one of: %2.")
                           .arg(target.fileName(), chapterFormats().join(QLatin1String(", ")));
        return plan;
    }
    for (const int i : chosen) {
        plan.refusal = clipRefusal(clips.at(i), i + 1);
        if (!plan.refusal.isEmpty())
            return plan;
    }
    ExportJob job;
    job.inputFile = QFileInfo(source.inputFile).absoluteFilePath();
    job.format = joined.format;
    job.bitrate = settings.bitrate;
    job.sourceBits = source.bitsPerSample;
    job.containerChapters = containerChapterFormats().contains(job.format);
    job.outputFile = OutputPathPlanner(joined.outputDirectory, job.format)
                         .claim(FileNamePattern::clean(target.completeBaseName()));
    const QString album = source.tags.value(QStringLiteral("title"));
    // The title tag names the whole recording here, where a per-clip file puts the clip's name
    // there and the recording in the album tag.
    job.metadata = {QStringLiteral("title=") + (album.isEmpty() ? source.baseName : album)};
    for (const char *key : {"artist", "date", "genre"}) {
        const QString value = source.tags.value(QLatin1String(key));
        if (!value.isEmpty())
            job.metadata << QLatin1String(key) + QLatin1Char('=') + value;
    }
    // The check above refused an empty choice, so there is a first clip. With kept gaps its start
    // becomes time 0 of the joined file.
    const ClipRegion &first = clips.at(chosen.constFirst());
    qint64 lastEnd = first.endMs;
    qint64 position = 0;
    for (const int i : chosen) {
        const ClipRegion &clip = clips.at(i);
        ClipListEntry chapter;
        chapter.name = FileNamePattern::clipDisplayName(i + 1, clip.customName);
        // Take clips at 10-20 s and 30-45 s. With gaps kept, the chapters are 0-10 and 20-35 s
        // over one segment of 10-45 s; without, they are 0-10 and 10-25 s over two segments, each
        // with its own fades.
        if (settings.keepGaps) {
            chapter.startMs = clip.startMs - first.startMs;
            chapter.endMs = clip.endMs - first.startMs;
            // The last clip need not end last: after a clip of 10-20 s, one of 15-18 s leaves the
            // end at 20 s.
            lastEnd = std::max(lastEnd, clip.endMs);
        } else {
            const qint64 length = clip.endMs - clip.startMs;
            chapter.startMs = position;
            chapter.endMs = position + length;
            position += length;
            job.segments.append(
                {clip.startMs, clip.endMs,
                 FfmpegCommand::fadeFilter(settings.fadeInMs, settings.fadeOutMs, length)});
        }
        job.chapters.append(chapter);
    }
    // The recording goes on between the clips: its only cuts are the file's two ends.
    if (settings.keepGaps)
        job.segments.append({first.startMs, lastEnd,
                             FfmpegCommand::fadeFilter(settings.fadeInMs, settings.fadeOutMs,
                                                       lastEnd - first.startMs)});
    // At least one segment exists by now, from the loop or from the kept-gaps case. Without gaps
    // these two times only bracket the segments and are not the length of the output.
    job.startMs = job.segments.constFirst().startMs;
    job.endMs = job.segments.constLast().endMs;
    plan.jobs.append(job);
    return plan;
}

// Walks jobs and segments exactly as applyLoudness does, skipping refused jobs. A change to one
// walk needs the same change in the other, or measurements land on the wrong clips.
QList<ExportPlanner::Span> ExportPlanner::loudnessSpans(const ExportPlan &plan)
{
    QList<Span> spans;
    for (const ExportJob &job : plan.jobs) {
        if (!job.refusal.isEmpty())
            continue;
        if (job.segments.isEmpty())
            spans.append({job.startMs, job.endMs});
        for (const ExportJob::Segment &segment : job.segments)
            spans.append({segment.startMs, segment.endMs});
    }
    return spans;
}

// Puts the gain into the existing filters in place, so a second call on the same plan would add a
// second gain.
void ExportPlanner::applyLoudness(ExportPlan *plan, const QList<LoudnessMeasurement> &measured,
                                  const ExportSettings &settings, int sampleRate)
{
    const double target = settings.loudnessTarget;
    const double ceiling = settings.truePeakCeiling;
    qsizetype next = 0;
    const auto adjust = [&](QString *filter) {
        // Takes the next measurement on each call. If the list is too short, value returns a
        // default-constructed measurement instead of reading past the end.
        const LoudnessMeasurement measurement = measured.value(next++);
        const LoudnessAdjustment adjustment =
            LoudnessNormalizer::decide(measurement, target, ceiling);
        // The gain goes first: a fade after it still ends at silence.
        *filter = joinFilters(LoudnessNormalizer::filter(adjustment, target, ceiling, sampleRate),
                              *filter);
        return adjustment;
    };
    for (ExportJob &job : plan->jobs) {
        if (!job.refusal.isEmpty())
            continue;
        if (job.segments.isEmpty()) {
            job.loudness = adjust(&job.audioFilter);
            continue;
        }
        // Equal counts mean each segment is one chapter, so the adjustment can carry its index.
        // One segment spanning several chapters belongs to none of them and gets -1.
        const bool perClip = job.segments.size() == job.chapters.size();
        for (int i = 0; i < job.segments.size(); ++i) {
            LoudnessAdjustment adjustment = adjust(&job.segments[i].audioFilter);
            adjustment.chapter = perClip ? i : -1;
            job.chapterLoudness.append(adjustment);
        }
    }
}

QByteArray ExportPlanner::joinMetadata(const ExportJob &job)
{
    // FFmpeg recognises its metadata format by this first line, so it must stay at the very start
    // of the text.
    QString text = QStringLiteral(";FFMETADATA1\n");
    for (const QString &tag : job.metadata) {
        // Splits at the first equals sign only: "title=A=B" gives the key "title" and the value
        // "A=B".
        const qsizetype equals = tag.indexOf(QLatin1Char('='));
        text += ChapterMetadataFormat::escape(tag.left(equals)) + QLatin1Char('=') +
                ChapterMetadataFormat::escape(tag.mid(equals + 1)) + QLatin1Char('\n');
    }
    if (job.containerChapters) {
        const QByteArray sections = ChapterMetadataFormat::write(job.chapters);
        // The first line of the chapter text is dropped because the header already opens this one.
        return text.toUtf8() + sections.mid(sections.indexOf('\n') + 1);
    }
    // The chapter comments of Vorbis comment blocks, which FFmpeg reads back as chapters.
    for (int i = 0; i < job.chapters.size(); ++i) {
        const ClipListEntry &chapter = job.chapters.at(i);
        // Numbers start at 0 and are padded to three digits, so the first chapter yields
        // CHAPTER000 and CHAPTER000NAME. Only the start time is written in this form, not the end.
        const QString key = QStringLiteral("CHAPTER%1").arg(i, 3, 10, QLatin1Char('0'));
        text +=
            key + QLatin1Char('=') + FfmpegCommand::timeText(chapter.startMs) + QLatin1Char('\n');
        text += key + QLatin1String("NAME=") + ChapterMetadataFormat::escape(chapter.name) +
                QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString ExportPlanner::chapterFormat(const QString &path)
{
    // Takes what follows the last dot, in lower case: "Show.Part1.MP3" gives "mp3".
    const QString suffix = QFileInfo(path).suffix().toLower();
    return chapterFormats().contains(suffix) ? suffix : QString();
}

QStringList ExportPlanner::chapterFormats()
{
    return {"mp3", "m4a", "m4b", "ogg", "opus", "flac", "mka"};
}

QString ExportPlanner::check(int clipCount, const ExportSettings &settings)
{
    if (clipCount == 0)
        return tr("No clips to export");
    if (settings.outputDirectory.isEmpty())
        return tr("Output directory not set");
    // Creates missing parent folders too, and succeeds when the folder is already there.
    if (!QDir(settings.outputDirectory).mkpath(QStringLiteral(".")))
        return tr("Failed to create output directory");
    return QString();
}

QString ExportPlanner::originalFormat(const QString &inputFile)
{
    return AudioFormats::isOpenable(inputFile) ? QFileInfo(inputFile).suffix().toLower()
                                               : QString();
}

bool ExportPlanner::copiesStream(const QString &originalFormat)
{
    // Lossless sources are decoded and encoded again with their own codec and depth: the
    // same samples, cut at the exact sample instead of at a packet boundary.
    return originalFormat != QLatin1String("wav") && originalFormat != QLatin1String("flac");
}

QStringList ExportPlanner::tags(const Source &source, const QString &clipName, int number,
                                int total)
{
    // A source without a title lends its base name to the album tag, so that tag is never left
    // out; artist, date and genre are written only when the source has them.
    const QString album = source.tags.value(QStringLiteral("title"));
    QStringList tags = {QStringLiteral("title=") + clipName,
                        QStringLiteral("track=%1/%2").arg(number).arg(total),
                        QStringLiteral("album=") + (album.isEmpty() ? source.baseName : album)};
    for (const char *key : {"artist", "date", "genre"}) {
        const QString value = source.tags.value(QLatin1String(key));
        if (!value.isEmpty())
            tags << QLatin1String(key) + QLatin1Char('=') + value;
    }
    return tags;
}

QString ExportPlanner::clipRefusal(const ClipRegion &clip, int number, qint64 durationMs)
{
    // An empty clip, with its end equal to its start, is refused as well.
    if (clip.startMs < 0 || clip.endMs <= clip.startMs)
        return tr("Clip %1 was not exported: it must start at or after 0 and end after its "
                  "start.")
            .arg(number);
    // A start exactly at the end of the audio is refused, as nothing would be left to export.
    // Without a known duration, as when planJoined calls this, the test is skipped.
    if (durationMs > 0 && clip.startMs >= durationMs)
        return tr("%1 was not exported: it starts at %2, after the end of the audio at %3.")
            .arg(clipLabel(clip, number), formatTime(clip.startMs), formatTime(durationMs));
    return QString();
}

int ExportPlanner::maxVorbisBitrate(int channels, int sampleRate)
{
    // Measured with libvorbis 1.3: its bitrate mode has settings up to about this much per
    // channel, fewer at the lower rates.
    int perChannel = 240;
    // Stereo at 44100 Hz may take 480 kbit/s, stereo at 22050 Hz 172 and mono at 8000 Hz 40. An
    // unknown channel count is treated as one channel.
    if (sampleRate < 44100)
        perChannel = sampleRate >= 32000 ? 185 : sampleRate >= 16000 ? 86 : 40;
    return perChannel * std::max(channels, 1);
}

bool ExportPlanner::keepsCover(const QString &format)
{
    return format == QLatin1String("mp3") || format == QLatin1String("m4a") ||
           format == QLatin1String("flac");
}

int ExportPlanner::timeLimitMs(qint64 clipMs)
{
    // Far beyond any working encoder, which runs many times faster than real time; an FFmpeg
    // that reads its way through a damaged or sparse file for a sync word does not end.
    constexpr qint64 BaseMs = 60000;
    // One minute plus twice the clip's length: a 3-minute clip gets 420000 ms, or 7 minutes. A
    // negative length, possible for a refused clip, counts as 0, and the sum is done in 64 bits
    // and capped so that it fits the int.
    return int(std::min<qint64>(BaseMs + 2 * std::max<qint64>(clipMs, 0), INT_MAX));
}

QStringList ExportPlanner::fitVorbis(const Source &source, int *bitrate, int *sampleRate)
{
    QStringList notes;
    int rate = source.sampleRate;
    // libvorbis has no bitrate settings above 48 kHz.
    if (rate > 48000) {
        *sampleRate = rate = 48000;
        notes << tr("Ogg Vorbis clips are written at 48000 Hz: the encoder takes no higher rate "
                    "than that at a set bitrate.");
    }
    // The bitrate limit depends on both values, so with either unknown the requested bitrate
    // stands; a note about the rate is still returned.
    if (source.channels <= 0 || rate <= 0)
        return notes;
    // Uses the rate after any lowering: a 96000 Hz stereo source is judged at 48000 Hz, so a
    // requested 500 kbit/s becomes 480.
    const int most = maxVorbisBitrate(source.channels, rate);
    if (*bitrate > most) {
        notes << tr("Ogg Vorbis clips are written at %1 kbps instead of %2 kbps: that is the most "
                    "the encoder takes for %3 at %4 Hz.")
                     .arg(most)
                     .arg(*bitrate)
                     .arg(source.channels == 1 ? tr("mono audio")
                                               : tr("%1 channels").arg(source.channels))
                     .arg(rate);
        *bitrate = most;
    }
    return notes;
}
