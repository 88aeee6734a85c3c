/*
 * Finds clips between silences and prints them or saves them as a project. Paths are checked
 * first, then FFmpeg decodes the audio into peaks and levels, a Document takes these, and a
 * ClipEditor cuts the clips from them. Clips or the saved-file line go to standard output,
 * progress and notes to standard error. The decoding blocks in a local event loop, so a Qt
 * application object must exist before run is called.
 */
#include "cli/DetectCommand.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "cli/CliExitStatus.h"
#include "cli/CliInput.h"
#include "cli/Console.h"
#include "cli/ProgressReporter.h"
#include "core/analysis/LoudnessTracks.h"
#include "core/audio/AudioFileDecoder.h"
#include "core/audio/AudioInfo.h"
#include "core/audio/FfmpegPeakSource.h"
#include "core/audio/WaveformPeaks.h"
#include "core/clips/ClipEditor.h"
#include "core/clips/ClipModel.h"
#include "core/clips/TimeFormat.h"
#include "core/export/ExportManager.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/interchange/AudioChapterReader.h"
#include "core/project/Document.h"
#include "core/project/ProjectFile.h"

namespace {

// The limit is 15 seconds. Passing it costs only the known length, not the run.
constexpr int kProbeWaitMs = 15000;

} // namespace

DetectCommand::DetectCommand(const DetectOptions &options)
    : m_options(options)
{
}

int DetectCommand::run()
{
    // The project path is tested only when one was given; otherwise the clips are printed and
    // there is no file to check.
    if (!CliInput::checkAudioFile(m_options.audioFile) ||
        (!m_options.projectFile.isEmpty() && !checkProjectPath()))
        return CliExitStatus::BadInput;
    const QString program = findDecoderProgram();
    if (program.isEmpty()) {
        Console::printError(tr("FFmpeg is needed to decode '%1' but was not found. %2")
                                .arg(m_options.audioFile, FfmpegInstallHint::text()));
        return CliExitStatus::BadInput;
    }

    // The file read as the window reads it: its length splits the decoding into the same
    // parallel segments, and bounds the same levels.
    AudioInfo info;
    // Failing to read the file's details is no error yet. ffprobe is asked next, and 0 stands for
    // an unknown length, which the decoding accepts.
    if (!AudioFileDecoder::readInfo(m_options.audioFile, info))
        info.durationMs = probeDurationMs();
    WaveformPeaks peaks;
    if (!decode(program, info.durationMs, &peaks))
        return CliExitStatus::BadInput;
    // Raw ADTS files may not know their length; the decoded one is exact.
    if (info.durationMs < 1)
        info.durationMs = peaks.durationMs();

    // The window's own document, levels and edit, so that both cut the file at the same places.
    Document document;
    document.setAudioPath(QFileInfo(m_options.audioFile).absoluteFilePath());
    document.setAudioInfo(info);
    document.setLevels(peaks.overview, peaks.levels, peaks.channelLevels, peaks.rms);
    ClipEditor editor(document.clips());
    const ClipEditor::SilenceOutcome outcome =
        editor.clipsFromSilences(document.loudnessTracks(), m_options.silence);
    // A problem is shown even under --quiet, the count is not. Neither ends the run: without
    // clips, CSV output is the heading line alone and the status is still Success.
    if (!outcome.problem.isEmpty())
        Console::printMessage(outcome.problem);
    else
        Console::printInfo(tr("Created %1 clips from %2 silent regions detected")
                               .arg(outcome.created)
                               .arg(outcome.silences.size()));

    if (m_options.projectFile.isEmpty()) {
        printClips(document.clips()->clips(), m_options.format);
        return CliExitStatus::Success;
    }
    return saveProject(document.clips()->clips()) ? CliExitStatus::Success
                                                  : CliExitStatus::BadInput;
}

// Makes the signal-driven source a blocking call: the loop runs until the source reports finished
// or failed. *peaks is filled only when true is returned.
bool DetectCommand::decode(const QString &program, qint64 durationMs, WaveformPeaks *peaks) const
{
    ProgressReporter progress;
    const QString label = tr("decoding %1").arg(QFileInfo(m_options.audioFile).fileName());
    FfmpegPeakSource source;
    QEventLoop loop;
    QString failure;
    // The lambdas use local variables by reference. With the loop as context, their connections
    // end when it is destroyed, which happens before source and progress go, as locals are
    // destroyed in reverse order.
    QObject::connect(&source, &FfmpegPeakSource::progress, &loop,
                     [&](int percent) { progress.update(percent, label); });
    QObject::connect(&source, &FfmpegPeakSource::finished, &loop, &QEventLoop::quit);
    QObject::connect(&source, &FfmpegPeakSource::failed, &loop, [&](const QString &reason) {
        failure = reason;
        loop.quit();
    });
    progress.update(0, label);
    // An absolute path, so that no file name can read as an FFmpeg option or protocol.
    source.start(program, QFileInfo(m_options.audioFile).absoluteFilePath(), durationMs);
    loop.exec();
    // A decoding that finishes without samples counts as a failure too. A reason already given by
    // the source is kept.
    if (failure.isEmpty() && source.result().isEmpty())
        failure = tr("no audio samples in the file");
    if (!failure.isEmpty()) {
        // The progress display is ended before the error is printed, as both write to standard
        // error.
        progress.finish();
        Console::printError(tr("cannot decode '%1': %2").arg(m_options.audioFile, failure));
        return false;
    }
    progress.update(100, label);
    *peaks = source.takeResult();
    return true;
}

// For a file the libraries cannot read: the length only splits the decoding into parallel
// segments, and without it the file is decoded in one.
qint64 DetectCommand::probeDurationMs() const
{
    const QString program = AudioChapterReader::findFFprobe();
    // A missing ffprobe is not reported, since the length is optional here; ClipsCommand, which
    // needs it, prints an error instead.
    if (program.isEmpty())
        return 0;
    QProcess probe;
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(program, {QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                          QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"),
                          QStringLiteral("--"), QFileInfo(m_options.audioFile).absoluteFilePath()});
    // False covers a program that did not start as well as one that is too slow. The killed
    // process is waited for before its object is destroyed.
    if (!probe.waitForFinished(kProbeWaitMs)) {
        probe.kill();
        probe.waitForFinished();
        return 0;
    }
    bool ok = false;
    const double seconds = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble(&ok);
    // Text such as "N/A" fails the conversion, and "inf" or "nan" the isfinite test; all of them
    // mean an unknown length.
    if (!ok || !std::isfinite(seconds) || seconds <= 0)
        return 0;
    // Seconds become whole milliseconds, 2.7186 giving 2719, within the limit of the project file.
    return std::min<qint64>(ProjectFile::MaxTimeMs, std::llround(seconds * 1000.0));
}

// Checked before the decoding, which can take a while on a long recording.
bool DetectCommand::checkProjectPath() const
{
    // projectPath() has already added the suffix, so this tests the very file that saveProject
    // writes. An existing file passes and is replaced.
    const QFileInfo info(projectPath());
    if (info.isDir()) {
        Console::printError(tr("--output '%1' is a folder.").arg(info.filePath()));
        return false;
    }
    if (!info.absoluteDir().exists()) {
        Console::printError(tr("--output '%1': the folder '%2' does not exist.")
                                .arg(info.filePath(), info.absolutePath()));
        return false;
    }
    return true;
}

// As the window's save dialog names it, so that "-o song.wav" cannot replace the audio.
QString DetectCommand::projectPath() const
{
    return QFileInfo(ProjectFile::withProjectSuffix(m_options.projectFile)).absoluteFilePath();
}

// findFFmpeg may give a bare command name instead of a full path. That name is looked up in the
// system's search path, and the result is empty when nothing is found, which run reports.
QString DetectCommand::findDecoderProgram()
{
    const QString program = ExportManager::findFFmpeg();
    if (program.isEmpty() || QFileInfo(program).isAbsolute())
        return program;
    return QStandardPaths::findExecutable(program);
}

// Expects the format in lower case, as DetectArguments leaves it. A name other than "csv" and
// "json" gives the table.
void DetectCommand::printClips(const ClipRegionStore &clips, const QString &format)
{
    if (format == QLatin1String("csv")) {
        Console::printResult(QStringLiteral("number,start,end,length"));
        for (int i = 0; i < clips.size(); ++i) {
            const ClipRegion &clip = clips.at(i);
            // Three decimals keep every millisecond: 1500 becomes "1.500". QString::number ignores
            // the user's locale, so the decimal sign is a point and cannot be confused with the
            // separating comma.
            const auto seconds = [](qint64 ms) { return QString::number(ms / 1000.0, 'f', 3); };
            Console::printResult(QStringLiteral("%1,%2,%3,%4")
                                     .arg(i + 1)
                                     .arg(seconds(clip.startMs), seconds(clip.endMs),
                                          seconds(clip.endMs - clip.startMs)));
        }
        return;
    }
    if (format == QLatin1String("json")) {
        QJsonArray array;
        for (int i = 0; i < clips.size(); ++i) {
            const ClipRegion &clip = clips.at(i);
            // Times stay whole milliseconds, and numbers count from 1 as in the other formats.
            // QJsonObject sorts its keys, so the order written here does not show in the output.
            array.append(QJsonObject{{QStringLiteral("number"), i + 1},
                                     {QStringLiteral("startMs"), clip.startMs},
                                     {QStringLiteral("endMs"), clip.endMs},
                                     {QStringLiteral("lengthMs"), clip.endMs - clip.startMs}});
        }
        // toJson already returns UTF-8 ending in a line break, so the bytes go out unconverted;
        // printResult would encode them for the local system.
        Console::writeResultBytes(QJsonDocument(QJsonObject{{QStringLiteral("clips"), array}})
                                      .toJson(QJsonDocument::Indented));
        return;
    }
    printTable(clips);
}

// Works in two passes, since a column's width is known only after all its cells are seen. The
// headings are a row like the others, so "Length" makes its column at least 6 wide.
void DetectCommand::printTable(const ClipRegionStore &clips)
{
    QList<QStringList> rows = {{QStringLiteral("#"), QStringLiteral("Start"), QStringLiteral("End"),
                                QStringLiteral("Length")}};
    for (int i = 0; i < clips.size(); ++i) {
        const ClipRegion &clip = clips.at(i);
        rows.append({QString::number(i + 1), formatTime(clip.startMs), formatTime(clip.endMs),
                     formatTime(clip.endMs - clip.startMs)});
    }
    QList<qsizetype> widths(rows.constFirst().size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths.at(column), row.at(column).size());
    }
    for (const QStringList &row : rows) {
        QStringList cells;
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Numbers right-aligned, times left-aligned under their heading, no trailing blanks.
            const QString &cell = row.at(column);
            // With 12 clips the first column is 2 wide, so clip 1 prints as " 1" and the digits
            // line up.
            if (column == 0)
                cells.append(cell.rightJustified(widths.at(column)));
            else
                cells.append(column + 1 == row.size() ? cell
                                                      : cell.leftJustified(widths.at(column)));
        }
        Console::printResult(cells.join(QStringLiteral("  ")));
    }
}

// The audio path is stored absolute, so the project can be opened from another folder. The success
// line is a result and appears even under --quiet.
bool DetectCommand::saveProject(const ClipRegionStore &clips) const
{
    ProjectData project;
    project.audioFile = QFileInfo(m_options.audioFile).absoluteFilePath();
    project.clips = clips.clips();
    const QString path = projectPath();
    QString error;
    if (!ProjectFile::save(path, project, &error)) {
        Console::printError(tr("cannot write project '%1': %2").arg(path, error));
        return false;
    }
    Console::printResult(tr("Saved %1 clips to %2").arg(clips.size()).arg(path));
    return true;
}
