#include "core/export/ExportManager.h"

#include <QFileInfo>

#include "core/audio/AudioFormatProbe.h"
#include "core/clips/ClipRegionStore.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportRunner.h"
#include "core/export/FfmpegCommand.h"
#include "core/export/FfmpegLocator.h"
#include "core/export/FileNamePattern.h"
#include "core/export/SourceTags.h"

ExportManager::ExportManager(QObject *parent)
    : QObject(parent)
    , m_runner(new ExportRunner(this))
{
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
    return m_runner->isRunning();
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
    if (isExporting()) {
        emit exportError(tr("Export already in progress"));
        return;
    }
    const QString refusal = ExportPlanner::check(int(clips.size()), m_settings);
    if (!refusal.isEmpty()) {
        emit exportError(refusal);
        return;
    }
    ExportPlanner::Source source;
    source.inputFile = inputFile;
    source.baseName = baseName;
    source.bitsPerSample = AudioFormatProbe::probeFile(inputFile).bitsPerSample;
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
    const ExportPlan plan = ExportPlanner::plan(clips, source, m_settings);
    if (!plan.refusal.isEmpty()) {
        emit exportError(plan.refusal);
        return;
    }
    // Every job of a plan is a copy or none is.
    m_runner->setMaxParallel(m_settings.effectiveParallelRuns(plan.jobs.constFirst().streamCopy));
    emit exportStarted(int(plan.jobs.size()));
    if (!isExporting())
        m_runner->start(program, plan.jobs);
}

void ExportManager::cancelExport()
{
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
