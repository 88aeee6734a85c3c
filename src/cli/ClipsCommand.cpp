/*
 * Converts between a project and a clip list, in the direction the options name. To write a list,
 * it loads the project's clips into a local model, renders them, and sends the bytes to standard
 * output or a file. To read one, it checks both paths, measures the audio with ffprobe, parses the
 * list against that length, and saves the imported clips as a project. The helpers that can fail
 * print their own error and return false or -1, so their callers just turn that into an exit
 * status.
 */
#include "cli/ClipsCommand.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>

#include "core/export/FfmpegInstallHint.h"
#include "core/interchange/AudioChapterReader.h"
#include "cli/CliExitStatus.h"
#include "core/clips/ClipEditor.h"
#include "core/interchange/ClipListFile.h"
#include "core/clips/ClipModel.h"
#include "cli/CliInput.h"
#include "cli/Console.h"
#include "core/export/ExportManager.h"
#include "core/common/FfmpegLocator.h"
#include "core/export/SourceProbe.h"
#include "core/project/ProjectFile.h"

namespace {

// ffprobe is given 15000 ms, that is 15 seconds, before it is killed and the length counts as
// unreadable.
constexpr int ProbeWaitMs = 15000;

} // namespace

ClipsCommand::ClipsCommand(const ClipsOptions &options)
    : m_options(options)
{
}

int ClipsCommand::run()
{
    return m_options.direction == ClipsOptions::Direction::ToList ? writeList() : readList();
}

int ClipsCommand::writeList()
{
    ClipModel model;
    QString audioFile;
    if (!loadProject(&model, &audioFile))
        return CliExitStatus::BadInput;
    const QList<ClipListEntry> entries = ClipEditor(&model).clipListEntries();
    const QString audioName = QFileInfo(audioFile).fileName();
    // A CUE sheet's disc TITLE and PERFORMER come from the recording's tags.
    const QHash<QString, QString> tags =
        m_options.format == ClipListFormat::CueSheet && QFileInfo(audioFile).isFile()
            ? SourceProbe::read(FfmpegLocator::locate(), QFileInfo(audioFile).absoluteFilePath())
                  .tags
            : QHash<QString, QString>();
    QString error;
    // An empty name and "-" both mean standard output. The list is rendered into memory first, so
    // a failed rendering leaves standard output empty instead of holding half a list.
    if (m_options.outputFile.isEmpty() || m_options.outputFile == QLatin1String("-")) {
        QByteArray bytes;
        if (!ClipListFile::render(entries, m_options.format, audioName, &bytes, &error, tags)) {
            Console::printError(tr("cannot write '%1': %2").arg(m_options.projectFile, error));
            return CliExitStatus::BadInput;
        }
        Console::writeResultBytes(bytes);
        return CliExitStatus::Success;
    }
    // The suffix keeps "-o song.wav" from replacing the audio.
    const QString path = QFileInfo(ClipListFile::withSuffix(m_options.outputFile, m_options.format))
                             .absoluteFilePath();
    // The check runs on the name with its suffix, because that is the file that gets written.
    if (!checkOutputPath(path))
        return CliExitStatus::BadInput;
    if (!ClipListFile::write(path, entries, m_options.format, audioName, &error, tags)) {
        Console::printError(tr("cannot write '%1': %2").arg(path, error));
        return CliExitStatus::BadInput;
    }
    Console::printResult(tr("Wrote %1 clips to %2").arg(entries.size()).arg(path));
    return CliExitStatus::Success;
}

int ClipsCommand::readList()
{
    const QString project =
        QFileInfo(ProjectFile::withProjectSuffix(m_options.outputFile)).absoluteFilePath();
    // Both paths are checked before ffprobe starts, so a mistyped name fails quickly. The second
    // check is skipped when the first fails, and one error is shown.
    if (!CliInput::checkAudioFile(m_options.audioFile) || !checkOutputPath(project))
        return CliExitStatus::BadInput;
    // Only a negative length means failure. A length of 0.0004 s rounds to 0 ms and still goes on
    // to the parser.
    const qint64 durationMs = probeDurationMs();
    if (durationMs < 0)
        return CliExitStatus::BadInput;
    const ClipListReadResult result = m_options.listFile == QLatin1String("-")
                                          ? readStandardInput(durationMs)
                                          : ClipListFile::read(m_options.listFile, durationMs);
    if (!result.ok) {
        Console::printError(tr("cannot import '%1': %2").arg(m_options.listFile, result.error));
        return CliExitStatus::BadInput;
    }
    // The summary comes before the test for an empty list, so the user sees what became of the
    // lines even when no project is written.
    reportRead(result);
    if (result.entries.isEmpty()) {
        Console::printError(
            tr("'%1' holds no clips to import; no project written.").arg(m_options.listFile));
        return CliExitStatus::BadInput;
    }
    ClipModel model;
    ClipEditor(&model).importClips(result.entries, true);
    if (!saveProject(model))
        return CliExitStatus::BadInput;
    // A partly refused list still gives a saved project; the different status lets a script notice
    // that lines were left out.
    return result.refusedLines > 0 ? CliExitStatus::ClipsFailed : CliExitStatus::Success;
}

// Both output arguments are filled only on success. A readable project without clips counts as a
// failure, so no empty list is ever written.
bool ClipsCommand::loadProject(ClipModel *model, QString *audioFile) const
{
    const QString &path = m_options.projectFile;
    ProjectData project;
    if (!CliInput::readProject(path, &project))
        return false;
    if (project.clips.isEmpty()) {
        Console::printError(tr("'%1': the project has no clips to write.").arg(path));
        return false;
    }
    ClipRegionStore clips;
    for (const ClipRegion &clip : project.clips)
        clips.append(clip);
    model->resetClips(clips);
    *audioFile = project.audioFile;
    return true;
}

// An existing file passes, since it may be replaced. For "/music/a/list.csv" the folder tested is
// "/music/a"; a missing folder is reported, not created.
bool ClipsCommand::checkOutputPath(const QString &path) const
{
    const QFileInfo info(path);
    if (info.isDir()) {
        Console::printError(tr("--output '%1' is a folder.").arg(path));
        return false;
    }
    if (!info.absoluteDir().exists()) {
        Console::printError(
            tr("--output '%1': the folder '%2' does not exist.").arg(path, info.absolutePath()));
        return false;
    }
    return true;
}

qint64 ClipsCommand::probeDurationMs() const
{
    const QString program = AudioChapterReader::findFFprobe();
    if (program.isEmpty()) {
        Console::printError(tr("ffprobe (part of FFmpeg) is needed to read the length of '%1' but "
                               "was not found. %2")
                                .arg(m_options.audioFile, FfmpegInstallHint::text()));
        return -1;
    }
    QProcess probe;
    // ffprobe sees the end of its input at once. With the default open pipe, a read from it could
    // hold the process until the time limit.
    probe.setStandardInputFile(QProcess::nullDevice());
    // An absolute path after "--" is never an option or a protocol name.
    probe.start(program, {QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                          QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                          QStringLiteral("--"), QFileInfo(m_options.audioFile).absoluteFilePath()});
    // The wait also returns false when the program could not be started. After a kill, the second
    // wait lets the process end before the QProcess object is destroyed.
    if (!probe.waitForFinished(ProbeWaitMs)) {
        probe.kill();
        probe.waitForFinished();
        Console::printError(
            tr("cannot read the length of '%1': ffprobe did not answer.").arg(m_options.audioFile));
        return -1;
    }
    bool ok = false;
    const double seconds = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0 || !ok ||
        !std::isfinite(seconds) || seconds <= 0) {
        // Only the first line of ffprobe's messages is shown, to keep the error on one line; with
        // no message at all a fixed reason takes its place.
        const QString reason = QString::fromUtf8(probe.readAllStandardError()).trimmed();
        Console::printError(tr("cannot read the length of '%1': %2")
                                .arg(m_options.audioFile,
                                     reason.isEmpty() ? tr("not an audio file.")
                                                      : reason.section(QLatin1Char('\n'), 0, 0)));
        return -1;
    }
    // Rounded to the nearest millisecond, so 12.3456 s becomes 12346, and capped at the longest
    // time a project file may hold.
    return std::min<qint64>(ProjectFile::MaxTimeMs, std::llround(seconds * 1000.0));
}

ClipListReadResult ClipsCommand::readStandardInput(qint64 durationMs) const
{
    QFile input;
    ClipListReadResult result;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        result.fail(input.errorString());
        return result;
    }
    // Asking for one byte over the limit tells a list of exactly the allowed size from a larger
    // one, without reading an endless pipe to its end.
    const QByteArray bytes = input.read(ClipListFile::MaxFileBytes + 1);
    if (bytes.size() > ClipListFile::MaxFileBytes) {
        result.fail(QStringLiteral("standard input holds more than %1 MB, too much for a clip "
                                   "list.")
                        .arg(ClipListFile::MaxFileBytes / (1024 * 1024)));
        return result;
    }
    const std::optional<ClipListFormat> format = ClipListFile::detectFormat(bytes, QString());
    // Chapters inside an audio file are refused here like an unknown format; they can be read when
    // the list is named by a path.
    if (!format || *format == ClipListFormat::AudioChapters) {
        result.fail(QStringLiteral("standard input is not a clip list: it is no label track, CUE "
                                   "sheet, CSV file or FFmpeg chapters file."));
        return result;
    }
    return ClipListFile::parse(bytes, *format, durationMs);
}

// printInfo sends this to standard error and drops it under --quiet, so then the exit status alone
// tells of refused lines.
void ClipsCommand::reportRead(const ClipListReadResult &result) const
{
    Console::printInfo(
        QStringLiteral("%1: %2").arg(m_options.listFile, ClipListFile::summary(result)));
}

// The path is derived exactly as in readList, which checked it; change both together. The audio
// path is stored absolute, so the project does not depend on the folder the command ran in.
bool ClipsCommand::saveProject(const ClipModel &model) const
{
    ProjectData project;
    project.audioFile = QFileInfo(m_options.audioFile).absoluteFilePath();
    project.clips = model.clips().clips();
    const QString path =
        QFileInfo(ProjectFile::withProjectSuffix(m_options.outputFile)).absoluteFilePath();
    QString error;
    if (!ProjectFile::save(path, project, &error)) {
        Console::printError(tr("cannot write project '%1': %2").arg(path, error));
        return false;
    }
    Console::printResult(tr("Saved %1 clips to %2").arg(model.size()).arg(path));
    return true;
}
