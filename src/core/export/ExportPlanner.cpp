#include "core/export/ExportPlanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/clips/ClipRegion.h"
#include "core/export/ExportSettings.h"
#include "core/export/FileNamePattern.h"
#include "core/export/OutputPathPlanner.h"

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ExportManager", text);
}

} // namespace

ExportPlan ExportPlanner::plan(const QList<ClipRegion> &clips, const Source &source,
                               const ExportSettings &settings)
{
    ExportPlan plan;
    plan.refusal = check(int(clips.size()), settings);
    if (!plan.refusal.isEmpty())
        return plan;
    QString format = settings.format;
    bool streamCopy = false;
    if (format == OriginalFormat) {
        format = originalFormat(source.inputFile);
        if (format.isEmpty()) {
            plan.refusal = tr("Files of this type cannot be copied without re-encoding; "
                              "choose another format.");
            return plan;
        }
        streamCopy = copiesStream(format);
    }
    // Absolute paths, so that no file name can read as an FFmpeg option or protocol.
    const QString input = QFileInfo(source.inputFile).absoluteFilePath();
    OutputPathPlanner paths(settings.outputDirectory, format);
    const int total = int(clips.size());
    for (int i = 0; i < total; ++i) {
        const ClipRegion &clip = clips.at(i);
        const int number = i + 1;
        ExportJob job;
        job.inputFile = input;
        job.startMs = clip.startMs;
        job.endMs = clip.endMs;
        job.format = format;
        job.bitrate = settings.bitrate;
        job.sourceBits = source.bitsPerSample;
        job.streamCopy = streamCopy;
        job.refusal = clipRefusal(clip, number);
        job.outputFile = paths.claim(
            FileNamePattern::clipFileName(settings.namingPattern, source.baseName, number,
                                          clip.startMs, clip.endMs, clip.customName));
        if (job.refusal.isEmpty())
            job.metadata = tags(source, FileNamePattern::clipDisplayName(number, clip.customName),
                                number, total);
        plan.jobs.append(job);
    }
    return plan;
}

QString ExportPlanner::check(int clipCount, const ExportSettings &settings)
{
    if (clipCount == 0)
        return tr("No clips to export");
    if (settings.outputDirectory.isEmpty())
        return tr("Output directory not set");
    if (!QDir(settings.outputDirectory).mkpath(QStringLiteral(".")))
        return tr("Failed to create output directory");
    return QString();
}

QString ExportPlanner::originalFormat(const QString &inputFile)
{
    static const QStringList copyable = {"mp3", "wav", "flac", "ogg", "m4a", "aac", "wma"};
    const QString suffix = QFileInfo(inputFile).suffix().toLower();
    return copyable.contains(suffix) ? suffix : QString();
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

QString ExportPlanner::clipRefusal(const ClipRegion &clip, int number)
{
    if (clip.startMs < 0 || clip.endMs <= clip.startMs)
        return tr("Clip %1 was not exported: it must start at or after 0 and end after its "
                  "start.")
            .arg(number);
    return QString();
}
