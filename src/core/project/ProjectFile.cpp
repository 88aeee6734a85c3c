/*
 * Turns ProjectData into JSON text and back. Saving goes through toObject() and toJson() to an
 * atomic write; loading goes through readFile(), parse() and fromJson(), of which only the first
 * two can fail. Values are repaired while they are converted, so what fromJson() returns has times
 * within range, valid colour components and finite view values. The clips can instead be converted
 * in parts through appendClips(), which shares clipFromJson() so that both ways read a clip alike.
 */
#include "core/project/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "core/common/AtomicFile.h"
#include "core/common/RegularFile.h"

namespace {

const QString kVersion = QStringLiteral("version");
const QString kAudioFile = QStringLiteral("audioFile");
const QString kPlayheadPosition = QStringLiteral("playheadPosition");
const QString kZoomLevel = QStringLiteral("zoomLevel");
const QString kScrollOffset = QStringLiteral("scrollOffset");
const QString kClips = QStringLiteral("clips");
// Newer than the other keys; readers that do not know it skip it.
const QString kExport = QStringLiteral("export");
const QString kHasMarkIn = QStringLiteral("hasMarkIn");
const QString kHasMarkOut = QStringLiteral("hasMarkOut");
const QString kMarkInMs = QStringLiteral("markInMs");
const QString kMarkOutMs = QStringLiteral("markOutMs");
const QString kStartMs = QStringLiteral("startMs");
const QString kEndMs = QStringLiteral("endMs");
const QString kCustomName = QStringLiteral("customName");
const QString kColorR = QStringLiteral("colorR");
const QString kColorG = QStringLiteral("colorG");
const QString kColorB = QStringLiteral("colorB");

// A caller that does not want the text passes null, as ProjectReader::readInSlices() does with
// parse().
void setError(QString *errorString, const QString &text)
{
    if (errorString)
        *errorString = text;
}

// The colour's alpha is not written, so a clip's stored colour comes back opaque.
QJsonObject clipToJson(const ClipRegion &clip)
{
    QJsonObject object;
    object.insert(kStartMs, clip.startMs);
    object.insert(kEndMs, clip.endMs);
    object.insert(kCustomName, clip.customName);
    object.insert(kColorR, clip.color.red());
    object.insert(kColorG, clip.color.green());
    object.insert(kColorB, clip.color.blue());
    return object;
}

// QJsonValue::toInteger gives the lowest qint64 for NaN, which no field may take; NaN reads as 0.
qint64 toInteger(const QJsonValue &value)
{
    // A missing key or a value of another type also gives 0, the default of QJsonValue::toInteger.
    return value.isDouble() && std::isnan(value.toDouble()) ? 0 : value.toInteger();
}

// Extreme times such as -2^63 would overflow the first difference taken of them.
qint64 timeMs(const QJsonValue &value)
{
    // -5 becomes 0, and 4,000,000,000 becomes 3,600,000,000.
    return std::clamp<qint64>(toInteger(value), 0, ProjectFile::MaxTimeMs);
}

// Out-of-range components would make an invalid QColor, which draws as black.
int colorComponent(const QJsonObject &object, const QString &key)
{
    // 300 becomes 255 and -1 becomes 0. The clamp runs in 64 bits, before the cast could wrap a
    // huge value into the range.
    return static_cast<int>(std::clamp<qint64>(toInteger(object.value(key)), 0, 255));
}

ClipRegion clipFromJson(const QJsonObject &object)
{
    ClipRegion clip(timeMs(object.value(kStartMs)), timeMs(object.value(kEndMs)));
    clip.customName = object.value(kCustomName).toString();
    // colorR stands for all three: without it the clip keeps the colour it was constructed with,
    // and with it a missing green or blue reads as 0.
    if (object.contains(kColorR))
        clip.color = QColor(colorComponent(object, kColorR), colorComponent(object, kColorG),
                            colorComponent(object, kColorB));
    return clip;
}

// A non-finite view value counts as absent, so it can never reach the view.
bool readFiniteDouble(const QJsonObject &root, const QString &key, double *value)
{
    // On false *value is left alone, so the caller's default stands, such as a zoomLevel of 1.0.
    if (!root.contains(key))
        return false;
    const double read = root.value(key).toDouble();
    if (!std::isfinite(read))
        return false;
    *value = read;
    return true;
}

} // namespace

QByteArray ProjectFile::toJson(const ProjectData &data)
{
    return QJsonDocument(toObject(data)).toJson(QJsonDocument::Indented);
}

QJsonObject ProjectFile::toObject(const ProjectData &data)
{
    QJsonArray clips;
    for (const ClipRegion &clip : data.clips)
        clips.append(clipToJson(clip));

    QJsonObject root;
    root.insert(kVersion, QStringLiteral("1.0"));
    root.insert(kAudioFile, data.audioFile);
    root.insert(kPlayheadPosition, data.playheadPosition);
    root.insert(kZoomLevel, data.zoomLevel);
    root.insert(kScrollOffset, data.scrollOffset);
    root.insert(kClips, clips);
    // The mark times below are written even when there is no mark; these flags say whether they
    // count.
    root.insert(kHasMarkIn, data.hasMarkIn);
    root.insert(kHasMarkOut, data.hasMarkOut);
    root.insert(kMarkInMs, data.markInMs);
    root.insert(kMarkOutMs, data.markOutMs);
    // An absent key and an empty object read back alike, so nothing is lost by leaving it out.
    if (!data.exportSettings.isEmpty())
        root.insert(kExport, data.exportSettings);
    return root;
}

bool ProjectFile::save(const QString &path, const ProjectData &data, QString *errorString)
{
    return AtomicFile::write(path, toJson(data), errorString);
}

bool ProjectFile::readFile(const QString &path, qint64 maxSize, QByteArray *contents,
                           QString *errorString)
{
    // This comes before the open because opening something other than a regular file, such as a
    // pipe, could block.
    if (!RegularFile::check(path, maxSize, errorString))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(errorString, file.errorString());
        return false;
    }
    // A file that grew since the check still costs no more than the limit.
    QByteArray read = file.read(maxSize + 1);
    // A failed read can return an empty array too, so only the error state tells it from an empty
    // file.
    if (file.error() != QFileDevice::NoError) {
        setError(errorString, file.errorString());
        return false;
    }
    // The extra byte asked for tells a file that is too large from one of exactly maxSize bytes,
    // which passes.
    if (read.size() > maxSize) {
        setError(errorString, RegularFile::tooLargeText(path, maxSize));
        return false;
    }
    *contents = std::move(read);
    return true;
}

bool ProjectFile::parse(const QByteArray &contents, QJsonObject *root, QString *errorString)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    // On failure *root is left as it was.
    if (error.error != QJsonParseError::NoError) {
        setError(errorString, error.errorString());
        return false;
    }
    *root = document.object();
    return true;
}

qint64 ProjectFile::clipCount(const QJsonObject &root)
{
    // A missing key or anything but an array counts as 0 clips.
    return root.value(kClips).toArray().size();
}

ProjectData ProjectFile::fromJson(const QJsonObject &root,
                                  const std::function<void(qint64, qint64)> &progress)
{
    ProjectData data;
    data.audioFile = root.value(kAudioFile).toString();
    data.hasPlayheadPosition = root.contains(kPlayheadPosition);
    data.playheadPosition = timeMs(root.value(kPlayheadPosition));
    data.hasZoomLevel = readFiniteDouble(root, kZoomLevel, &data.zoomLevel);
    data.hasScrollOffset = readFiniteDouble(root, kScrollOffset, &data.scrollOffset);

    const QJsonArray clips = root.value(kClips).toArray();
    const qint64 total = clips.size();
    data.clips.reserve(total);
    // An element that is not an object still makes a clip, from an empty object, so the number of
    // clips matches clipCount().
    for (const QJsonValue &clip : clips) {
        data.clips.append(clipFromJson(clip.toObject()));
        // With 10,000 clips this reports 4096 and 8192 but not the end, which is left for the
        // caller to announce.
        if (progress && data.clips.size() % 4096 == 0)
            progress(data.clips.size(), total);
    }

    data.hasMarkIn = root.value(kHasMarkIn).toBool();
    data.hasMarkOut = root.value(kHasMarkOut).toBool();
    data.markInMs = timeMs(root.value(kMarkInMs));
    data.markOutMs = timeMs(root.value(kMarkOutMs));
    data.exportSettings = root.value(kExport).toObject();
    return data;
}

void ProjectFile::appendClips(const QJsonArray &clips, QList<ClipRegion> *to)
{
    // Adds to what the list already holds, so slices must be passed in file order.
    for (const QJsonValue &clip : clips)
        to->append(clipFromJson(clip.toObject()));
}

QString ProjectFile::withProjectSuffix(const QString &fileName)
{
    // The match is case-sensitive: show.json is kept, while show gets the suffix.
    if (fileName.endsWith(QLatin1String(".tarnwick")) || fileName.endsWith(QLatin1String(".json")))
        return fileName;
    return fileName + QLatin1String(".tarnwick");
}

QString ProjectFile::suggestedPath(const QString &folder, const QString &audioFile)
{
    // baseName() stops at the first dot, so talk.part1.wav gives talk_project.
    const QString baseName = audioFile.isEmpty()
                                 ? QStringLiteral("Untitled")
                                 : QFileInfo(audioFile).baseName() + QLatin1String("_project");
    return folder + QLatin1Char('/') + baseName + QLatin1String(".tarnwick");
}
