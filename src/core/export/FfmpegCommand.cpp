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
    const qint64 seekMs = inputSeekMs(job);
    QStringList arguments = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    if (job.streamCopy) {
        // Seeking the input lets the muxer keep the frame before the cut and, where the
        // container has edit lists, mark the samples before the start to be skipped.
        arguments << "-ss" << timeText(job.startMs) << "-i" << job.inputFile << "-t"
                  << timeText(job.endMs - job.startMs);
    } else {
        if (seekMs > 0)
            arguments << "-ss" << timeText(seekMs);
        // The offset that remains is decoded, which is what makes the cut exact.
        arguments << "-i" << job.inputFile << "-ss" << timeText(job.startMs - seekMs) << "-t"
                  << timeText(job.endMs - job.startMs);
    }
    arguments << codecArguments(job);
    if (!job.metadata.isEmpty()) {
        arguments << "-map_metadata"
                  << "-1";
        for (const QString &tag : job.metadata)
            arguments << "-metadata" << tag;
    }
    arguments << (job.writeFile.isEmpty() ? job.outputFile : job.writeFile);
    return arguments;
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
    if (format == QLatin1String("aac") || format == QLatin1String("m4a"))
        return {"-codec:a", "aac", "-b:a", bitrateText};
    if (format == QLatin1String("ogg"))
        return {"-codec:a", "libvorbis", "-b:a", bitrateText};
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
