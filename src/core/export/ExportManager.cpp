#include "core/export/ExportManager.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/audio/AudioFormatProbe.h"
#include "core/clips/ClipRegionStore.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportRunner.h"
#include "core/export/ExportScope.h"
#include "core/export/FfmpegCommand.h"
#include "core/export/FfmpegLocator.h"
#include "core/export/FileNamePattern.h"
#include "core/export/LoudnessMeter.h"
#include "core/export/SourceTags.h"

ExportManager::ExportManager(QObject *parent)
    : QObject(parent)
    , m_runner(new ExportRunner(this))
    , m_meter(new LoudnessMeter(this))
{
    connect(m_meter, &LoudnessMeter::progress, this, &ExportManager::loudnessProgress);
    connect(m_meter, &LoudnessMeter::finished, this, &ExportManager::onLoudnessMeasured);
    connect(m_runner, &ExportRunner::clipStarted, this, &ExportManager::clipExportStarted);
    connect(m_runner, &ExportRunner::clipFinished, this, &ExportManager::clipExportFinished);
    connect(m_runner, &ExportRunner::progress, this, &ExportManager::exportProgress);
    connect(m_runner, &ExportRunner::finished, this, &ExportManager::exportFinished);
    connect(m_runner, &ExportRunner::cancelled, this, &ExportManager::exportCancelled);
}

ExportManager::~ExportManager()
{
    cancelExport();
}

bool ExportManager::isExporting() const
{
    return m_runner->isRunning() || m_meter->isRunning();
}

int ExportManager::finishedCount() const
{
    return m_runner->finishedCount();
}

void ExportManager::startExport(const ClipRegionStore &clips, const QString &inputFile,
                                const QString &baseName)
{
    startExport(clips.clips(), inputFile, baseName);
}

void ExportManager::startExport(const QList<ClipRegion> &clips, const QString &inputFile,
                                const QString &baseName)
{
    startExport(clips, inputFile, baseName, ExportScope());
}

void ExportManager::startExport(const QList<ClipRegion> &clips, const QString &inputFile,
                                const QString &baseName, const ExportScope &scope)
{
    if (isExporting()) {
        emit exportError(tr("Export already in progress"));
        return;
    }
    if (clips.isEmpty() || scope.singleFile.isEmpty()) {
        const QString refusal = ExportPlanner::check(int(clips.size()), m_settings);
        if (!refusal.isEmpty()) {
            emit exportError(refusal);
            return;
        }
    }
    ExportPlanner::Source source;
    source.inputFile = inputFile;
    source.baseName = baseName;
    const AudioFormatProbe::Format format = AudioFormatProbe::probeFile(inputFile);
    source.bitsPerSample = format.bitsPerSample;
    source.sampleRate = format.sampleRate;
    const auto readTags = [&source](const QString &program) {
        source.tags = SourceTags::read(program, QFileInfo(source.inputFile).absoluteFilePath());
    };
    // Once for the whole export; every job runs this very program. The tags are read while
    // a program of our own lookup answers its version check: both runs mostly start FFmpeg.
    QString program = m_ffmpegProgram;
    if (program.isEmpty()) {
        program = FfmpegLocator::find(FfmpegLocator::ProbeWaitMs, readTags);
        if (program.isEmpty())
            source.tags.clear();
    } else {
        readTags(program);
    }
    ExportPlan plan = ExportPlanner::plan(clips, source, m_settings, scope);
    if (!plan.refusal.isEmpty()) {
        emit exportError(plan.refusal);
        return;
    }
    m_plan = std::move(plan);
    m_program = program;
    m_sampleRate = source.sampleRate;
    // Every job of a plan is a copy or none is.
    const int parallel = m_settings.effectiveParallelRuns(m_plan.jobs.constFirst().streamCopy);
    m_runner->setMaxParallel(parallel);
    m_meter->setMaxParallel(parallel);
    emit exportStarted(int(m_plan.jobs.size()));
    if (isExporting())
        return;
    if (!m_settings.normalizeLoudness || program.isEmpty()) {
        run();
        return;
    }
    QList<LoudnessMeter::Span> spans;
    for (const ExportPlanner::Span &span : ExportPlanner::loudnessSpans(m_plan))
        spans.append({span.startMs, span.endMs});
    m_meter->start(program, m_plan.jobs.constFirst().inputFile, spans);
}

void ExportManager::onLoudnessMeasured(const QList<LoudnessMeasurement> &measurements)
{
    ExportPlanner::applyLoudness(&m_plan, measurements, m_settings, m_sampleRate);
    run();
}

void ExportManager::run()
{
    QList<ExportJob> jobs = std::exchange(m_plan.jobs, {});
    m_workDir.reset();
    for (ExportJob &job : jobs) {
        QString error;
        if (!job.segments.isEmpty() && job.refusal.isEmpty() && !writeJoinFiles(&job, &error))
            job.refusal = error;
    }
    m_runner->start(m_program, jobs);
}

bool ExportManager::writeJoinFiles(ExportJob *job, QString *error)
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QFile script(m_workDir->filePath(QStringLiteral("filters.txt")));
    QFile metadata(m_workDir->filePath(QStringLiteral("metadata.txt")));
    const bool written = m_workDir->isValid() && script.open(QIODevice::WriteOnly) &&
                         script.write(FfmpegCommand::joinFilterGraph(*job).toUtf8()) >= 0 &&
                         script.flush() && metadata.open(QIODevice::WriteOnly) &&
                         metadata.write(ExportPlanner::joinMetadata(*job)) >= 0 && metadata.flush();
    if (!written) {
        *error = tr("Could not prepare the joined file: %1")
                     .arg(m_workDir->isValid() ? script.errorString() + metadata.errorString()
                                               : m_workDir->errorString());
        return false;
    }
    job->filterScriptFile = script.fileName();
    job->metadataFile = metadata.fileName();
    return true;
}

void ExportManager::cancelExport()
{
    if (m_meter->isRunning()) {
        m_meter->cancel();
        m_plan = {};
        emit exportCancelled();
        return;
    }
    m_runner->cancel();
}

QString ExportManager::findFFmpeg()
{
    return FfmpegLocator::find();
}

QStringList ExportManager::ffmpegCandidates()
{
    return FfmpegLocator::candidates();
}

QString ExportManager::generateFileName(const QString &pattern, const QString &baseName, int number,
                                        qint64 startMs, qint64 endMs, const QString &clipName)
{
    return FileNamePattern::expand(pattern, baseName, number, startMs, endMs, clipName);
}

QStringList ExportManager::buildArguments(const ExportJob &job)
{
    return FfmpegCommand::arguments(job);
}

QString ExportManager::ffmpegTimeText(qint64 ms)
{
    return FfmpegCommand::timeText(ms);
}
