#include "cli/ExportCommand.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryFile>

#include "cli/CliExitStatus.h"
#include "cli/CliInput.h"
#include "cli/Console.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/export/ExportManager.h"
#include "core/project/ProjectFile.h"

namespace {

// FFmpeg's whole standard error holds its banner and stream list; the reason is its last line.
QString lastLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!line->trimmed().isEmpty())
            return line->trimmed();
    }
    return QStringLiteral("FFmpeg gave no reason");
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
    if (!loadProject() || !checkFfmpeg() || !prepareOutputDirectory())
        return CliExitStatus::BadInput;

    ExportManager manager;
    configure(manager);
    connect(&manager, &ExportManager::clipExportStarted, this, &ExportCommand::onClipExportStarted);
    connect(&manager, &ExportManager::clipExportFinished, this,
            &ExportCommand::onClipExportFinished);
    connect(&manager, &ExportManager::exportFinished, this, &ExportCommand::onExportFinished);
    connect(&manager, &ExportManager::exportError, this, &ExportCommand::onExportError);
    manager.startExport(m_clips.clips(), m_audioFile, QFileInfo(m_audioFile).completeBaseName());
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
        Console::printError(
            QStringLiteral("'%1': the project does not name an audio file.").arg(path));
        return false;
    }
    // The window asks for the moved file; here the user has to fix the project.
    if (!QFileInfo(project.audioFile).isFile()) {
        Console::printError(QStringLiteral("'%1': the audio file was not found at '%2'.")
                                .arg(path, project.audioFile));
        return false;
    }
    if (project.clips.isEmpty()) {
        Console::printError(QStringLiteral("'%1': the project has no clips to export.").arg(path));
        return false;
    }
    m_audioFile = project.audioFile;
    ClipRegionStore clips;
    for (const ClipRegion &clip : project.clips)
        clips.append(clip);
    // The order the window shows and numbers them in.
    m_clips.resetClips(clips);
    return true;
}

bool ExportCommand::checkFfmpeg()
{
    // The lookup answers only with a program that answered "-version"; the export runs it.
    m_ffmpeg = ExportManager::findFFmpeg();
    const bool works = !m_ffmpeg.isEmpty();
    if (!works)
        Console::printError(QStringLiteral("FFmpeg is required for exporting audio clips but was "
                                           "not found. ") +
                            FfmpegInstallHint::text());
    return works;
}

bool ExportCommand::prepareOutputDirectory() const
{
    const QString &directory = m_options.outputDirectory;
    const QFileInfo info(directory);
    if (info.exists() && !info.isDir()) {
        Console::printError(QStringLiteral("--out '%1' is not a folder.").arg(directory));
        return false;
    }
    if (!QDir().mkpath(directory)) {
        Console::printError(QStringLiteral("cannot create the folder --out '%1'.").arg(directory));
        return false;
    }
    // Permission bits do not tell the whole story (read-only mounts, the superuser, ACLs).
    QTemporaryFile probe(QDir(directory).filePath(QStringLiteral(".tarnwick-cli-XXXXXX")));
    if (!probe.open()) {
        Console::printError(
            QStringLiteral("cannot write into --out '%1': %2").arg(directory, probe.errorString()));
        return false;
    }
    return true;
}

void ExportCommand::configure(ExportManager &manager) const
{
    manager.setOutputDirectory(m_options.outputDirectory);
    manager.setFormat(m_options.format);
    manager.setBitrate(m_options.bitrate);
    manager.setNamingPattern(m_options.namingPattern);
    manager.setParallelRuns(m_options.jobs);
    manager.setFfmpegProgram(m_ffmpeg);
}

void ExportCommand::onClipExportStarted(int index, const QString &outputFile)
{
    m_progress.update(m_finished * 100 / m_clips.size(),
                      QStringLiteral("%1/%2 %3")
                          .arg(index + 1)
                          .arg(m_clips.size())
                          .arg(QFileInfo(outputFile).fileName()));
}

void ExportCommand::onClipExportFinished(int index, const ExportResult &result)
{
    Q_UNUSED(index)
    ++m_finished;
    if (result.success) {
        Console::printResult(result.outputFile);
        return;
    }
    m_progress.message(QStringLiteral("tarnwick-cli: failed: '%1': %2")
                           .arg(result.outputFile, lastLine(result.errorMessage)));
}

void ExportCommand::onExportFinished(const QList<ExportResult> &results)
{
    const auto succeeded = std::count_if(results.cbegin(), results.cend(),
                                         [](const ExportResult &result) { return result.success; });
    m_progress.update(100, QStringLiteral("%1/%2 done").arg(m_finished).arg(m_clips.size()));
    m_progress.finish();
    Console::printMessage(QStringLiteral("%1 of %2 clips exported to %3")
                              .arg(succeeded)
                              .arg(results.size())
                              .arg(m_options.outputDirectory));
    m_status = succeeded == results.size() ? CliExitStatus::Success : CliExitStatus::ClipsFailed;
    m_loop.quit();
}

void ExportCommand::onExportError(const QString &error)
{
    Console::printError(error);
    m_status = CliExitStatus::BadInput;
    m_loop.quit();
}
