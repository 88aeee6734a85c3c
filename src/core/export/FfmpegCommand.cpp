#include "core/export/FfmpegCommand.h"

#include <QFileInfo>

#include "core/export/ExportJob.h"

namespace {

QStringList pcmArguments(int sourceBits)
{
    if (sourceBits > 24)
        return {"-codec:a", "pcm_s32le"};
    if (sourceBits > 16)
        return {"-codec:a", "pcm_s24le"};
    return {"-codec:a", "pcm_s16le"};
}

QStringList flacArguments(int sourceBits)
{
    // A lossy source has no depth of its own; more than 16 bits would only hold decoder noise.
    const QString sampleFormat = sourceBits > 16 ? QStringLiteral("s32") : QStringLiteral("s16");
    return {"-codec:a", "flac", "-compression_level", "8", "-sample_fmt", sampleFormat};
}

} // namespace

QStringList FfmpegCommand::arguments(const ExportJob &job)
{
    if (!job.segments.isEmpty())
        return joinArguments(job);
    const qint64 seekMs = inputSeekMs(job);
    QStringList arguments = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    if (job.loudness.mode == LoudnessAdjustment::Mode::Dynamic)
        arguments = {"-hide_banner", "-nostdin", "-nostats", "-loglevel", "info", "-y"};
    const bool filtered = !job.streamCopy && !job.audioFilter.isEmpty();
    // The start that is cut on the output side; the cover has to be there by then, or the
    // output drops it and a muxer that waits for it reads the whole source.
    qint64 outputStartMs = 0;
    if (job.streamCopy) {
        // Seeking the input lets the muxer keep the frame before the cut and, where the
        // container has edit lists, mark the samples before the start to be skipped.
        arguments << "-ss" << timeText(job.startMs) << "-i" << job.inputFile;
    } else {
        if (seekMs > 0)
            arguments << "-ss" << timeText(seekMs);
        arguments << "-i" << job.inputFile;
        if (!filtered)
            outputStartMs = job.startMs - seekMs;
    }
    if (!job.coverFile.isEmpty())
        arguments << "-itsoffset" << timeText(outputStartMs) << "-i" << job.coverFile;
    if (filtered) {
        // Cut inside the filter graph, so that the fades count from the clip's own start.
        arguments << "-map"
                  << "0:a:0"
                  << "-af"
                  << trimFilter(job.startMs - seekMs, job.endMs - job.startMs) + QLatin1Char(',') +
                         job.audioFilter;
    } else {
        // The offset that remains is decoded, which is what makes the cut exact.
        if (!job.streamCopy)
            arguments << "-ss" << timeText(outputStartMs);
        // A cover or any other stream would otherwise be encoded as video.
        arguments << "-t" << timeText(job.endMs - job.startMs) << "-map"
                  << "0:a:0";
    }
    if (!job.coverFile.isEmpty())
        arguments << "-map"
                  << "1:0"
                  << "-codec:v"
                  << "copy"
                  << "-disposition:v:0"
                  << "attached_pic";
    arguments << codecArguments(job);
    if (job.sampleRate > 0)
        arguments << "-ar" << QString::number(job.sampleRate);
    if (!job.metadata.isEmpty()) {
        arguments << "-map_metadata"
                  << "-1";
        for (const QString &tag : job.metadata)
            arguments << "-metadata" << tag;
    }
    arguments << (job.writeFile.isEmpty() ? job.outputFile : job.writeFile);
    return arguments;
}

QStringList FfmpegCommand::joinArguments(const ExportJob &job)
{
    QStringList arguments = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    // One input per stretch, each read only as far as it reaches: the concat filter takes
    // them one after the other, so nothing of the source is held in memory for later.
    for (const ExportJob::Segment &segment : job.segments) {
        ExportJob part = job;
        part.startMs = segment.startMs;
        part.endMs = segment.endMs;
        const qint64 seekMs = inputSeekMs(part);
        if (seekMs > 0)
            arguments << "-ss" << timeText(seekMs);
        arguments << "-t" << timeText(segment.endMs - seekMs) << "-i" << job.inputFile;
    }
    const QString metadataInput = QString::number(job.segments.size());
    arguments << "-i" << job.metadataFile << "-filter_complex_script" << job.filterScriptFile
              << "-map"
              << "[joined]"
              << "-map_metadata" << metadataInput << "-map_chapters"
              << (job.containerChapters ? metadataInput : QStringLiteral("-1"));
    arguments << codecArguments(job);
    arguments << (job.writeFile.isEmpty() ? job.outputFile : job.writeFile);
    return arguments;
}

QString FfmpegCommand::joinFilterGraph(const ExportJob &job)
{
    QString graph;
    QString inputs;
    for (int i = 0; i < job.segments.size(); ++i) {
        const ExportJob::Segment &segment = job.segments.at(i);
        ExportJob part = job;
        part.startMs = segment.startMs;
        part.endMs = segment.endMs;
        const qint64 seekMs = inputSeekMs(part);
        graph += QStringLiteral("[%1:a:0]").arg(i) +
                 trimFilter(segment.startMs - seekMs, segment.endMs - segment.startMs);
        if (!segment.audioFilter.isEmpty())
            graph += QLatin1Char(',') + segment.audioFilter;
        graph += QStringLiteral("[s%1];\n").arg(i);
        inputs += QStringLiteral("[s%1]").arg(i);
    }
    graph += inputs + QStringLiteral("concat=n=%1:v=0:a=1[joined]\n").arg(job.segments.size());
    return graph;
}

QString FfmpegCommand::trimFilter(qint64 offsetMs, qint64 lengthMs)
{
    return QStringLiteral("atrim=start=%1:duration=%2,asetpts=PTS-STARTPTS")
        .arg(secondsText(offsetMs), secondsText(lengthMs));
}

QString FfmpegCommand::secondsText(qint64 ms)
{
    ms = qMax<qint64>(ms, 0);
    return QStringLiteral("%1.%2").arg(ms / 1000).arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString FfmpegCommand::fadeFilter(int fadeInMs, int fadeOutMs, qint64 lengthMs)
{
    // Fades that together would be longer than the clip share it in their proportion.
    qint64 in = fadeInMs;
    qint64 out = fadeOutMs;
    if (in + out > lengthMs && in + out > 0) {
        in = lengthMs * in / (in + out);
        out = lengthMs - in;
    }
    QStringList filters;
    if (in > 0)
        filters << QStringLiteral("afade=t=in:st=0:d=%1").arg(secondsText(in));
    if (out > 0)
        filters << QStringLiteral("afade=t=out:st=%1:d=%2")
                       .arg(secondsText(lengthMs - out), secondsText(out));
    return filters.join(QLatin1Char(','));
}

QStringList FfmpegCommand::codecArguments(const ExportJob &job)
{
    if (job.streamCopy)
        return {"-codec:a", "copy"};
    const QString bitrateText = QStringLiteral("%1k").arg(job.bitrate);
    const QString &format = job.format;
    if (format == QLatin1String("mp3"))
        return {"-codec:a", "libmp3lame", "-b:a", bitrateText};
    if (format == QLatin1String("wav"))
        return pcmArguments(job.sourceBits);
    if (format == QLatin1String("flac"))
        return flacArguments(job.sourceBits);
    if (format == QLatin1String("aac") || format == QLatin1String("m4a") ||
        format == QLatin1String("m4b"))
        return {"-codec:a", "aac", "-b:a", bitrateText};
    if (format == QLatin1String("ogg"))
        return {"-codec:a", "libvorbis", "-b:a", bitrateText};
    if (format == QLatin1String("opus"))
        return {"-codec:a", "libopus", "-b:a", bitrateText};
    // Matroska holds the lossless stream, chapters and all.
    if (format == QLatin1String("mka"))
        return flacArguments(job.sourceBits);
    return {};
}

QString FfmpegCommand::timeText(qint64 ms)
{
    ms = qMax<qint64>(ms, 0);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg((ms / 60000) % 60, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

qint64 FfmpegCommand::inputSeekMs(const ExportJob &job)
{
    if (job.startMs <= SeekMarginMs || !seeksBeforeInput(job.inputFile))
        return 0;
    return job.startMs - SeekMarginMs;
}

bool FfmpegCommand::seeksBeforeInput(const QString &inputFile)
{
    // Decoded after a seek, these give the same samples as decoded from the start. AAC does
    // not: its decoder's state near the file start depends on where decoding began.
    static const QStringList verified = {"mp3", "wav", "flac", "ogg", "wma"};
    return verified.contains(QFileInfo(inputFile).suffix().toLower());
}
