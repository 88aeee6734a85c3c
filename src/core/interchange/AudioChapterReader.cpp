/*
 * Runs ffprobe on an audio file and turns the chapters it lists into clip list entries. read looks
 * for the program, waits for it with separate limits for starting and finishing, and passes its
 * output to parseProbeOutput. Trouble with the program or its output as a whole fails the result
 * with one message. Trouble with a single chapter is noted in the result, and the chapters after
 * it are still read.
 */
#include "core/interchange/AudioChapterReader.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "core/interchange/ChapterMetadataFormat.h"
#include "core/interchange/ClipListFile.h"
#include "core/interchange/ClipListText.h"
#include "core/common/FfmpegLocator.h"
#include "core/common/LogCategories.h"

namespace {

// Bounds the wait for a killed ffprobe, so that a process that will not go away cannot hold the
// caller for good.
constexpr int KillWaitMs = 3000;
constexpr int MaxErrorTextLength = 300;

// Looking a key up in a QJsonObject is case-sensitive, so the keys are walked to accept "TITLE" as
// well as "title". Without a title the name stays empty.
QString titleOf(const QJsonObject &tags)
{
    for (auto it = tags.begin(); it != tags.end(); ++it) {
        if (it.key().compare(QLatin1String("title"), Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

QString firstLine(const QByteArray &text)
{
    const QString decoded = QString::fromUtf8(text).trimmed();
    // With a single line indexOf() gives -1, and left(-1) returns the whole text, so that case
    // needs no branch.
    return decoded.left(decoded.indexOf(QLatin1Char('\n'))).trimmed().left(MaxErrorTextLength);
}

} // namespace

QString AudioChapterReader::findFFprobe()
{
    const QString ffmpeg = FfmpegLocator::find();
    const QFileInfo ffmpegInfo(ffmpeg);
    // A bare program name says nothing about a folder, so the neighbouring ffprobe is looked for
    // only beside an absolute path.
    if (ffmpegInfo.isAbsolute()) {
        QString name = QStringLiteral("ffprobe");
        if (ffmpegInfo.fileName().endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
            name += QLatin1String(".exe");
        const QFileInfo beside(ffmpegInfo.dir(), name);
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

QStringList AudioChapterReader::arguments(const QString &audioPath)
{
    // An absolute path after "--" is never an option or a protocol name.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_chapters"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            QStringLiteral("--"),
            QFileInfo(audioPath).absoluteFilePath()};
}

ClipListReadResult AudioChapterReader::read(const QString &audioPath)
{
    ClipListReadResult result;
    result.format = ClipListFormat::AudioChapters;
    const QString program = findFFprobe();
    if (program.isEmpty()) {
        result.fail(tr("ffprobe was not found; it comes with FFmpeg and is needed to read the "
                       "chapters of an audio file."));
        return result;
    }
    QProcess probe;
    probe.setStandardInputFile(QProcess::nullDevice());
    qCDebug(lcAudio).noquote() << "ffprobe command:" << program
                               << arguments(audioPath).join(QLatin1Char(' '));
    probe.start(program, arguments(audioPath), QIODevice::ReadOnly);
    if (!probe.waitForStarted(StartWaitMs)) {
        result.fail(tr("ffprobe could not be started: %1").arg(probe.errorString()));
        return result;
    }
    if (!probe.waitForFinished(ProbeWaitMs)) {
        probe.kill();
        probe.waitForFinished(KillWaitMs);
        result.fail(tr("ffprobe did not finish reading the chapters within %1 seconds.")
                        .arg(ProbeWaitMs / 1000));
        return result;
    }
    // The exit code means nothing after a crash, so the exit status is tested as well.
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        result.fail(
            tr("ffprobe could not read the chapters of %1: %2")
                .arg(QFileInfo(audioPath).fileName(), firstLine(probe.readAllStandardError())));
        return result;
    }
    const QByteArray output = probe.readAllStandardOutput();
    // Checked before parsing, so that an oversized list is not first built up in memory as JSON.
    if (output.size() > ClipListFile::MaxFileBytes) {
        result.fail(tr("%1 has more chapters than a clip list can hold.")
                        .arg(QFileInfo(audioPath).fileName()));
        return result;
    }
    return parseProbeOutput(output);
}

ClipListReadResult AudioChapterReader::parseProbeOutput(const QByteArray &json)
{
    ClipListReadResult result;
    result.format = ClipListFormat::AudioChapters;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Only broken JSON, or JSON that is no object, fails here. An object without "chapters" gives
    // an empty array and so a result without entries.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.fail(tr("ffprobe gave no list of chapters."));
        return result;
    }
    const QJsonArray chapters = document.object().value(QLatin1String("chapters")).toArray();
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        const QJsonObject chapter = chapters.at(i).toObject();
        // Counts from 1 and includes refused chapters, so the number in a message is the position
        // in ffprobe's list.
        const int number = static_cast<int>(i) + 1;
        qint64 num = 0;
        qint64 den = 0;
        ClipListEntry entry;
        const QJsonValue start = chapter.value(QLatin1String("start"));
        const QJsonValue end = chapter.value(QLatin1String("end"));
        // Start and end are whole ticks of time_base: 66150 at 1/44100 is 1500 ms. A number that
        // is not whole becomes -1 through toInteger(-1), and toMs refuses it as it does any
        // negative time.
        if (!ChapterMetadataFormat::parseTimeBase(
                chapter.value(QLatin1String("time_base")).toString(), &num, &den) ||
            !start.isDouble() || !end.isDouble() ||
            !ChapterMetadataFormat::toMs(start.toInteger(-1), num, den, &entry.startMs) ||
            !ChapterMetadataFormat::toMs(end.toInteger(-1), num, den, &entry.endMs)) {
            result.refuse(tr("chapter %1: no valid start and end").arg(number));
            continue;
        }
        if (entry.endMs < entry.startMs) {
            result.refuse(tr("chapter %1: %2")
                              .arg(number)
                              .arg(ClipListText::endBeforeStart(
                                  ClipListText::secondsText(entry.endMs, 3),
                                  ClipListText::secondsText(entry.startMs, 3))));
            continue;
        }
        // The comparison is in milliseconds, so a chapter of a few ticks can end up here: ticks 10
        // and 20 at 1/44100 both round to 0 ms.
        if (entry.endMs == entry.startMs) {
            ++result.skippedPointLabels;
            continue;
        }
        entry.name = titleOf(chapter.value(QLatin1String("tags")).toObject());
        result.entries.append(entry);
    }
    return result;
}
