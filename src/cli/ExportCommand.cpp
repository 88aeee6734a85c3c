/*
 * Runs one export from the checked options to an exit status. run first loads the project, finds
 * FFmpeg and prepares the folder, and a failure in one of these steps ends it with BadInput. Then
 * it configures an ExportManager, starts it and waits in m_loop. From there the manager's signals
 * drive the work: the slots count files and report them through m_progress, and the end of the
 * export, an error or a signal to the process sets m_status and quits the loop. m_document carries
 * the recording and clips from loading to the export.
 */
#include "cli/ExportCommand.h"

#include <algorithm>
#include <csignal>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryFile>

#include "cli/CliExitStatus.h"
#include "cli/CliInput.h"
#include "cli/Console.h"
#include "core/audio/AudioFileDecoder.h"
#include "core/clips/ClipModel.h"
#include "core/common/FfmpegLocator.h"
#include "core/common/SignalWatcher.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportScope.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/project/ProjectFile.h"

namespace {

// FFmpeg's whole standard error holds its banner and stream list; the reason is its last line.
QString lastLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // SkipEmptyParts keeps lines made only of spaces or a carriage return, so each candidate is
    // trimmed and tested again, starting from the end.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return QCoreApplication::translate("ExportCommand", "FFmpeg gave no reason");
}

// A negative chapter means the adjustment belongs to the whole file. Otherwise it is a position
// from 0 that is shown from 1, so chapter 0 prints as chapter 1.
QString loudnessLine(const QString &file, const LoudnessAdjustment &loudness)
{
    const QString place = loudness.chapter < 0
                              ? QFileInfo(file).fileName()
                              : QCoreApplication::translate("ExportCommand", "%1, chapter %2")
                                    .arg(QFileInfo(file).fileName())
                                    .arg(loudness.chapter + 1);
    return QCoreApplication::translate("ExportCommand", "tarnwick-cli: loudness: '%1': %2")
        .arg(place, loudness.summary());
}

} // namespace

ExportCommand::ExportCommand(const ExportOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
}

ExportCommand::~ExportCommand() = default;

int ExportCommand::run()
{
    // The order matters: checkFfmpeg reads the audio path that loadProject stores, and the folder
    // comes last so that a bad project or a lacking FFmpeg leaves no new folder behind.
    if (!loadProject() || !checkFfmpeg() || !prepareOutputDirectory())
        return CliExitStatus::BadInput;

    ExportManager manager;
    configure(manager);
    connect(&manager, &ExportManager::clipExportStarted, this, &ExportCommand::onClipExportStarted);
    connect(&manager, &ExportManager::clipExportFinished, this,
            &ExportCommand::onClipExportFinished);
    connect(&manager, &ExportManager::exportFinished, this, &ExportCommand::onExportFinished);
    connect(&manager, &ExportManager::exportError, this, &ExportCommand::onExportError);
    connect(&manager, &ExportManager::exportNote, this, [this](const QString &note) {
        m_progress.message(QStringLiteral("tarnwick-cli: note: ") + note);
    });
    // The max keeps a total of 0 from dividing by zero; 3 of 8 measured gives 300 / 8 = 37
    // percent.
    connect(&manager, &ExportManager::loudnessProgress, this, [this](int measured, int total) {
        m_progress.update(measured * 100 / std::max(total, 1),
                          tr("measuring loudness %1/%2").arg(measured).arg(total));
    });
    // Option positions count from 1, the scope's from 0: 1,3 becomes 0,2. An empty list is passed
    // on as empty and stands for all clips.
    ExportScope scope;
    for (const int number : std::as_const(m_options.clipNumbers))
        scope.chosen.append(number - 1);
    scope.singleFile = m_options.singleFile;
    scope.existing = m_options.existing;
    const ClipModel *clips = m_document.clips();
    m_clipsInFile = scope.chosen.isEmpty() ? clips->size() : int(scope.chosen.size());
    // A joined export writes one file however many clips go in, so progress counts to 1 while
    // m_clipsInFile keeps the number for the closing message.
    m_total = m_options.singleFile.isEmpty() ? m_clipsInFile : 1;
    // From here on a signal stops the export cleanly instead of ending the program mid-write.
    SignalWatcher watcher({SIGINT, SIGTERM, SIGHUP});
    // The lambda holds manager by reference; watcher is declared after it and so is destroyed
    // first.
    connect(&watcher, &SignalWatcher::received, this,
            [this, &manager](int signalNumber) { stopOnSignal(manager, signalNumber); });
    manager.startExport(clips->clips().clips(), m_document.audioInfo(), scope);
    // If startExport has already failed through onExportError, the quit there had no effect on a
    // loop that was not yet running, and entering exec now would wait forever.
    if (manager.isExporting())
        m_loop.exec();
    m_progress.finish();
    return m_status;
}

bool ExportCommand::loadProject()
{
    const QString &path = m_options.projectFile;
    ProjectData project;
    if (!CliInput::readProject(path, &project))
        return false;
    if (project.audioFile.isEmpty()) {
        Console::printError(tr("'%1': the project does not name an audio file.").arg(path));
        return false;
    }
    // The window asks for the moved file; here the user has to fix the project.
    if (!QFileInfo(project.audioFile).isFile()) {
        Console::printError(
            tr("'%1': the audio file was not found at '%2'.").arg(path, project.audioFile));
        return false;
    }
    if (project.clips.isEmpty()) {
        Console::printError(tr("'%1': the project has no clips to export.").arg(path));
        return false;
    }
    // The list is ascending, so testing its last entry covers the rest: with 8 clips, 2,9 fails on
    // the 9.
    if (!m_options.clipNumbers.isEmpty() &&
        m_options.clipNumbers.constLast() > project.clips.size()) {
        Console::printError(tr("--clips: there is no clip %1; '%2' has %3.")
                                .arg(m_options.clipNumbers.constLast())
                                .arg(path)
                                .arg(project.clips.size()));
        return false;
    }
    // The same reading of the file as the window's, so both plan the same files (bit depth).
    AudioInfo info;
    QString error;
    if (!AudioFileDecoder::readInfo(project.audioFile, info, &error)) {
        Console::printError(
            tr("'%1': cannot read the audio file '%2': %3").arg(path, project.audioFile, error));
        return false;
    }
    // Later steps read m_document back: checkFfmpeg its path, run its clips and audio info,
    // configure its bitrate.
    m_document.setAudioPath(project.audioFile);
    m_document.setAudioInfo(info);
    // In the order the window shows and numbers them in.
    m_document.load(project);
    return true;
}

bool ExportCommand::checkFfmpeg()
{
    // The lookup answers only with a program that answered "-version"; the export runs it.
    // The source is read meanwhile: both runs are mostly the start of a program.
    const QString input = QFileInfo(m_document.audioPath()).absoluteFilePath();
    // The callback fills m_source and holds input by reference, so it must have finished before
    // this function returns.
    const FfmpegLocator::Outcome outcome =
        FfmpegLocator::check(FfmpegLocator::ProbeWaitMs, [this, &input](const QString &program) {
            m_source = SourceProbe::read(program, input);
        });
    m_ffmpeg = outcome.program;
    // Tested before the empty program, so that a specific reason wins over the general message
    // that FFmpeg was not found.
    if (!outcome.problem().isEmpty()) {
        Console::printError(outcome.problem());
        return false;
    }
    if (m_ffmpeg.isEmpty()) {
        Console::printError(tr("FFmpeg is required for exporting audio clips but was "
                               "not found. ") +
                            FfmpegInstallHint::text());
        return false;
    }
    return true;
}

// Creates the folder if needed and tries it out by making a file in it, so that a folder that
// cannot be written to is reported before the first clip starts.
bool ExportCommand::prepareOutputDirectory() const
{
    const QString &directory = m_options.outputDirectory;
    const QFileInfo info(directory);
    if (info.exists() && !info.isDir()) {
        Console::printError(tr("--out '%1' is not a folder.").arg(directory));
        return false;
    }
    if (!QDir().mkpath(directory)) {
        Console::printError(tr("cannot create the folder --out '%1'.").arg(directory));
        return false;
    }
    // Permission bits do not tell the whole story (read-only mounts, the superuser, ACLs).
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".tarnwick-cli-XXXXXX")));
    // open creates the file under a unique name, and QTemporaryFile removes it again when probe
    // goes out of scope.
    if (!probe.open()) {
        Console::printError(
            tr("cannot write into --out '%1': %2").arg(directory, probe.errorString()));
        return false;
    }
    return true;
}

void ExportCommand::configure(ExportManager &manager) const
{
    manager.setOutputDirectory(m_options.outputDirectory);
    manager.setFormat(m_options.format);
    // The document holds the project's chosen bitrate, else the one following the recording.
    manager.setBitrate(m_options.bitrate > 0 ? m_options.bitrate
                                             : m_document.exportSettings().bitrate);
    manager.setNamingPattern(m_options.namingPattern);
    manager.setParallelRuns(m_options.jobs);
    manager.setFfmpegProgram(m_ffmpeg);
    // Starts from the manager's own settings and writes them back whole, so fields not named here
    // keep their values.
    ExportSettings settings = manager.settings();
    settings.normalizeLoudness = m_options.normalizeLoudness;
    settings.loudnessTarget = m_options.loudnessTarget;
    settings.truePeakCeiling = m_options.truePeakCeiling;
    settings.fadeInMs = m_options.fadeInMs;
    settings.fadeOutMs = m_options.fadeOutMs;
    settings.singleFile = !m_options.singleFile.isEmpty();
    settings.keepGaps = m_options.keepGaps;
    manager.setSettings(settings);
    manager.setSourceDetails(m_source);
}

void ExportCommand::onClipExportStarted(int index, const QString &outputFile)
{
    // Keyed by clip index, so first() in showProgress names the lowest index still running.
    m_running.insert(index, QFileInfo(outputFile).fileName());
    showProgress();
}

// Finished clips make the count and the percentage; the ones still being written are named
// apart, so that a log never reads as done what has only started.
void ExportCommand::showProgress()
{
    // With 3 of 10 files finished and two under way this reads "3/10 done, 2 running: NAME" at 3 *
    // 100 / 10 = 30 percent. Division rounds down, so 100 does not appear before the last file is
    // finished.
    QString text = QStringLiteral("%1/%2 done").arg(m_finished).arg(m_total);
    if (!m_running.isEmpty())
        text += QStringLiteral(", %1 running: %2").arg(m_running.size()).arg(m_running.first());
    m_progress.update(m_finished * 100 / std::max(m_total, 1), text);
}

void ExportCommand::onClipExportFinished(int index, const ExportResult &result)
{
    // The clip leaves m_running and is counted before the redraw, so it is not shown as running
    // and finished at once. The count takes in skipped and failed clips too.
    m_running.remove(index);
    ++m_finished;
    showProgress();
    if (result.skipped) {
        ++m_skipped;
        m_progress.message(
            QStringLiteral("tarnwick-cli: skipped: '%1' is there already.").arg(result.outputFile));
        return;
    }
    if (result.success) {
        if (!result.note.isEmpty())
            m_progress.message(QStringLiteral("tarnwick-cli: note: ") + result.note);
        m_progress.result(result.outputFile);
        for (const LoudnessAdjustment &loudness : result.loudness)
            m_progress.message(loudnessLine(result.outputFile, loudness));
        return;
    }
    m_progress.message(
        tr("tarnwick-cli: failed: '%1': %2").arg(result.outputFile, lastLine(result.errorMessage)));
}

void ExportCommand::onExportFinished(const QList<ExportResult> &results)
{
    // Skipped clips are taken as part of the successes and subtracted in the message: 9 successes
    // out of 10 with 2 skipped print 7 of 10.
    const auto succeeded = std::count_if(results.cbegin(), results.cend(),
                                         [](const ExportResult &result) { return result.success; });
    m_progress.update(100, tr("%1/%2 done").arg(m_finished).arg(m_total));
    m_progress.finish();
    // One success means that results is not empty, which constFirst needs. A failed joined export
    // prints no closing line here.
    if (!m_options.singleFile.isEmpty() && succeeded == 1)
        Console::printInfo(
            tr("%1 clips joined into %2").arg(m_clipsInFile).arg(results.constFirst().outputFile));
    else if (m_options.singleFile.isEmpty())
        Console::printInfo(
            tr("%1 of %2 clips exported to %3%4")
                .arg(succeeded - m_skipped)
                .arg(results.size())
                .arg(m_options.outputDirectory)
                .arg(m_skipped > 0 ? tr(", %1 skipped as they were there already").arg(m_skipped)
                                   : QString()));
    // One unsuccessful result is enough for ClipsFailed, however many other files were written.
    m_status = succeeded == results.size() ? CliExitStatus::Success : CliExitStatus::ClipsFailed;
    m_loop.quit();
}

void ExportCommand::stopOnSignal(ExportManager &manager, int signalNumber)
{
    // Kills and reaps the running FFmpegs and removes their unfinished files.
    manager.disconnect(this);
    // The signals are cut first: an onExportFinished call during the cancel would print its
    // summary and set another m_status.
    manager.cancelExport();
    m_progress.finish();
    Console::printError(tr("stopped by %1; %2 of %3 clips were finished and are kept "
                           "in %4.")
                            .arg(SignalWatcher::nameOf(signalNumber))
                            .arg(m_finished)
                            .arg(m_total)
                            .arg(m_options.outputDirectory));
    for (const QString &file : manager.leftoverFiles())
        Console::printError(
            tr("could not remove the unfinished file '%1'; delete it yourself.").arg(file));
    m_status = SignalWatcher::exitStatusFor(signalNumber);
    m_loop.quit();
}

// An error from the manager ends the run, unlike a failed clip, which onClipExportFinished only
// counts and reports.
void ExportCommand::onExportError(const QString &error)
{
    Console::printError(error);
    m_status = CliExitStatus::BadInput;
    m_loop.quit();
}
