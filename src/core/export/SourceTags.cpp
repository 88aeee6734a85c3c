/*
 * Collects a file's tags through one ffprobe run and merges them into a single map with lower-case
 * keys. read starts the probe and waits for it, and parse does the merging on the JSON alone. A
 * probe that is missing, fails or is too slow gives an empty map, the same as a file without tags.
 */
#include "core/export/SourceTags.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "core/export/FfmpegLocator.h"

namespace {

void addTags(QHash<QString, QString> &tags, const QJsonObject &object)
{
    const QJsonObject tagObject = object.value(QStringLiteral("tags")).toObject();
    for (auto it = tagObject.begin(); it != tagObject.end(); ++it)
        tags.insert(it.key().toLower(), it.value().toString());
}

} // namespace

QHash<QString, QString> SourceTags::read(const QString &ffmpegProgram, const QString &inputFile)
{
    const QString ffprobe = FfmpegLocator::companionProbe(ffmpegProgram);
    if (ffprobe.isEmpty())
        return {};
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(ffprobe,
                  {"-v", "error", "-show_entries", "format_tags:stream_tags", "-select_streams",
                   "a:0", "-of", "json", inputFile},
                  QIODevice::ReadOnly);
    // A timeout can leave ffprobe running, so it is killed and given time to end before the
    // QProcess goes out of scope.
    if (!process.waitForFinished(ReadWaitMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(ReadWaitMs);
        return {};
    }
    return parse(process.readAllStandardOutput());
}

QHash<QString, QString> SourceTags::parse(const QByteArray &ffprobeJson)
{
    const QJsonObject root = QJsonDocument::fromJson(ffprobeJson).object();
    QHash<QString, QString> tags;
    // Ogg keeps its tags on the stream, most containers on the file; the file's win.
    const QJsonArray streams = root.value(QStringLiteral("streams")).toArray();
    // read selects just the first audio stream, so the first element is the one wanted; a file
    // without audio gives an empty list.
    if (!streams.isEmpty())
        addTags(tags, streams.first().toObject());
    // This has to come after the stream's tags, because insert() replaces the value of an equal
    // key.
    addTags(tags, root.value(QStringLiteral("format")).toObject());
    return tags;
}
