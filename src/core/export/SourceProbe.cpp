/*
 * Runs ffprobe once on an input file and condenses its JSON into the few details an export uses.
 * read finds the probe belonging to the given FFmpeg, waits for it and hands its output to parse,
 * which needs no process and works on the JSON alone. A probe that is missing, fails or takes too
 * long gives default details, so the caller sees unknown values instead of an error.
 */
#include "core/export/SourceProbe.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "core/common/FfmpegLocator.h"

namespace {

// A later call overwrites equal keys of an earlier one, so the order of calls decides whose tags
// win. Lower-casing makes "TITLE" and "title" the same key.
void addTags(QHash<QString, QString> &tags, const QJsonObject &object)
{
    const QJsonObject tagObject = object.value(QStringLiteral("tags")).toObject();
    for (auto it = tagObject.begin(); it != tagObject.end(); ++it)
        tags.insert(it.key().toLower(), it.value().toString());
}

// ffprobe writes numbers of the stream as text and counts as numbers.
double number(const QJsonObject &object, const char *key)
{
    // A missing key, or text that is no number, comes out as 0, which the details treat as
    // unknown.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

// The attached_pic flag tells a cover from a real video track, which can also be coded as mjpeg or
// png.
bool isCover(const QJsonObject &stream)
{
    const QString codec = stream.value(QStringLiteral("codec_name")).toString();
    return stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video") &&
           stream.value(QStringLiteral("disposition"))
                   .toObject()
                   .value(QStringLiteral("attached_pic"))
                   .toInt() == 1 &&
           (codec == QLatin1String("mjpeg") || codec == QLatin1String("png"));
}

} // namespace

SourceProbe::Details SourceProbe::read(const QString &ffmpegProgram, const QString &inputFile)
{
    const QString ffprobe = FfmpegLocator::companionProbe(ffmpegProgram);
    if (ffprobe.isEmpty())
        return {};
    QProcess process;
    // With no input to read, ffprobe cannot wait on the application's own standard input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(ffprobe,
                  {"-v", "error", "-show_entries",
                   "format=duration,bit_rate:format_tags:stream=index,codec_type,codec_name,"
                   "channels,sample_rate,bit_rate:stream_tags:stream_disposition=attached_pic",
                   "-of", "json", inputFile},
                  QIODevice::ReadOnly);
    // The wait also fails when the program never started. Killing and waiting again lets a late
    // process end before the QProcess is destroyed.
    if (!process.waitForFinished(ReadWaitMs) || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished(ReadWaitMs);
        return {};
    }
    return parse(process.readAllStandardOutput());
}

SourceProbe::Details SourceProbe::parse(const QByteArray &ffprobeJson)
{
    const QJsonObject root = QJsonDocument::fromJson(ffprobeJson).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    Details details;
    bool audioSeen = false;
    for (const QJsonValue &value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        // Later audio streams fall through to the cover test, which refuses them by their
        // codec_type, so the first one's values stay.
        if (type == QLatin1String("audio") && !audioSeen) {
            audioSeen = true;
            // Ogg keeps its tags on the stream, most containers on the file; the file's win.
            addTags(details.tags, stream);
            details.channels = int(number(stream, "channels"));
            details.sampleRate = int(number(stream, "sample_rate"));
            details.bitrateKbps = int(std::lround(number(stream, "bit_rate") / 1000.0));
        } else if (details.coverStream < 0 && isCover(stream)) {
            details.coverStream = stream.value(QStringLiteral("index")).toInt();
            details.coverCodec = stream.value(QStringLiteral("codec_name")).toString();
        }
    }
    addTags(details.tags, format);
    // Some containers give no bitrate per stream; the file's figure then stands in, and it counts
    // every stream.
    if (details.bitrateKbps <= 0)
        details.bitrateKbps = int(std::lround(number(format, "bit_rate") / 1000.0));
    const double seconds = number(format, "duration");
    // The upper bound keeps the product well inside qint64. A length of 12.3456 seconds becomes
    // 12346 ms, and one outside the range stays 0.
    if (std::isfinite(seconds) && seconds > 0 && seconds < 1e9)
        details.durationMs = qint64(std::llround(seconds * 1000.0));
    return details;
}
