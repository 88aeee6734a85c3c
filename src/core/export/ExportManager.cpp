/*
 * Turns clips and settings into one export: it finds FFmpeg, probes the source, has ExportPlanner
 * make a plan and hands the jobs to the runner. The startExport() overloads lead to the one taking
 * an AudioInfo, which blocks while it looks up and probes. With loudness normalising, the meter
 * then runs first and onLoudnessMeasured() adjusts the plan before run(); otherwise run() follows
 * directly. m_plan, m_program and m_sampleRate carry the state across that gap, while m_cover and
 * m_workDir own the temporary folders the jobs read from.
 */
#include "core/export/ExportManager.h"

#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/audio/AudioFormatProbe.h"
#include "core/audio/AudioInfo.h"
#include "core/clips/ClipRegionStore.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportRunner.h"
#include "core/export/ExportScope.h"
#include "core/export/FfmpegCommand.h"
#include "core/common/FfmpegLocator.h"
#include "core/export/FileNamePattern.h"
#include "core/export/LoudnessMeter.h"
#include "core/export/SourceProbe.h"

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
    // The jobs read the cover, so its folder stays until the runner has ended. It goes before the
    // signal, because a slot may start the next export at once and would otherwise lose the new
    // cover.
    connect(m_runner, &ExportRunner::finished, this, [this](const QList<ExportResult> &results) {
        releaseCover();
        emit exportFinished(results);
    });
    connect(m_runner, &ExportRunner::cancelled, this, [this] {
        releaseCover();
        emit exportCancelled();
    });
}

ExportManager::~ExportManager()
{
    // Cancels while m_plan and m_cover still exist; the runner and the meter are children, deleted
    // only later by QObject's destructor.
    cancelExport();
}

void ExportManager::releaseCover()
{
    m_cover.reset();
}

bool ExportManager::isExporting() const
{
    // Measuring counts as exporting: the runner is idle then, but m_plan is already waiting for
    // it.
    return m_runner->isRunning() || m_meter->isRunning();
}

int ExportManager::finishedCount() const
{
    return m_runner->finishedCount();
}

int ExportManager::runningCount() const
{
    return m_runner->runningCount();
}

QStringList ExportManager::leftoverFiles() const
{
    return m_runner->leftoverFiles();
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
    AudioInfo source;
    source.filePath = inputFile;
    source.baseName = baseName;
    // Callers of this overload know only the path, so bit depth and rate are read here. A rate
    // that stays at 0 is filled in later from the source details.
    const AudioFormatProbe::Format format = AudioFormatProbe::probeFile(inputFile);
    source.bitsPerSample = format.bitsPerSample;
    source.sampleRate = format.sampleRate;
    startExport(clips, source, scope);
}

void ExportManager::startExport(const QList<ClipRegion> &clips, const AudioInfo &audio,
                                const ExportScope &scope)
{
    // Comes before any member is touched, as m_plan and m_cover may belong to the export under
    // way.
    if (isExporting()) {
        emit exportError(tr("Export already in progress"));
        return;
    }
    // Refuses early, before the cost of the lookup and the probe. Clips bound for a single file
    // skip this and rely on the plan's own refusal below.
    if (clips.isEmpty() || scope.singleFile.isEmpty()) {
        const QString refusal = ExportPlanner::check(int(clips.size()), m_settings);
        if (!refusal.isEmpty()) {
            emit exportError(refusal);
            return;
        }
    }
    ExportPlanner::Source source;
    source.inputFile = audio.filePath;
    source.baseName = audio.baseName;
    source.bitsPerSample = audio.bitsPerSample;
    source.sampleRate = audio.sampleRate;
    SourceProbe::Details details;
    const QString absoluteInput = QFileInfo(audio.filePath).absoluteFilePath();
    const auto probeSource = [&details, &absoluteInput](const QString &program) {
        details = SourceProbe::read(program, absoluteInput);
    };
    // Once for the whole export; every job runs this very program. The source is probed while
    // a program of our own lookup answers its version check: both runs mostly start FFmpeg.
    QString program = m_ffmpegProgram;
    // With no program set, check() finds one and calls probeSource meanwhile; if it finds none,
    // probeSource is not called and details keeps its defaults. With a program set, details handed
    // over beforehand are used, or else the probe runs now.
    if (program.isEmpty()) {
        const FfmpegLocator::Outcome found =
            FfmpegLocator::check(FfmpegLocator::ProbeWaitMs, probeSource);
        program = found.program;
        // None at all fails each clip with the text that says where to get one.
        if (!found.problem().isEmpty()) {
            emit exportError(found.problem());
            return;
        }
    } else if (m_sourceDetails) {
        // The exchange also empties m_sourceDetails, so that one set of details serves a single
        // export.
        details = *std::exchange(m_sourceDetails, std::nullopt);
    } else {
        probeSource(program);
    }
    source.tags = details.tags;
    source.durationMs = details.durationMs;
    source.channels = details.channels;
    // A rate that is already known wins over the probed one.
    if (source.sampleRate <= 0)
        source.sampleRate = details.sampleRate;
    // extractCover() sets m_cover only on success, so a folder left from a refused plan has to be
    // dropped here.
    m_cover.reset();
    // OriginalFormat is a choice, not a file format; it is resolved from the source's path before
    // asking whether the result can hold a cover.
    const QString target = m_settings.format == ExportPlanner::OriginalFormat
                               ? ExportPlanner::originalFormat(audio.filePath)
                               : m_settings.format;
    if (details.coverStream >= 0 && ExportPlanner::keepsCover(target))
        source.coverFile = extractCover(program, absoluteInput, details);
    // Kept local until accepted, so that a refusal leaves m_plan, m_program and m_sampleRate as
    // they were.
    ExportPlan plan = ExportPlanner::plan(clips, source, m_settings, scope);
    if (!plan.refusal.isEmpty()) {
        emit exportError(plan.refusal);
        return;
    }
    for (const QString &note : plan.notes)
        emit exportNote(note);
    // From here on the plan must hold at least one job, since constFirst() is called on its list.
    m_plan = std::move(plan);
    m_program = program;
    m_sampleRate = source.sampleRate;
    // Every job of a plan is a copy or none is.
    const int parallel = m_settings.effectiveParallelRuns(m_plan.jobs.constFirst().streamCopy);
    m_runner->setMaxParallel(parallel);
    // A measurement writes nothing and decodes on one core, as a copy does: every core.
    m_meter->setMaxParallel(m_settings.effectiveParallelRuns(true));
    m_meter->setTarget(m_settings.loudnessTarget, m_settings.truePeakCeiling);
    emit exportStarted(int(m_plan.jobs.size()));
    // A directly connected slot runs inside the emit and may have started an export itself; m_plan
    // then belongs to that one.
    if (isExporting())
        return;
    // Without a program nothing can be measured, so the jobs go to the runner as they are.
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
    // Changes the jobs in place, so it has to come before run(), which moves them out of m_plan.
    ExportPlanner::applyLoudness(&m_plan, measurements, m_settings, m_sampleRate);
    run();
}

void ExportManager::run()
{
    QList<ExportJob> jobs = std::exchange(m_plan.jobs, {});
    // Deletes the previous run's filter and metadata files, kept until now because its FFmpeg
    // process read them.
    m_workDir.reset();
    for (ExportJob &job : jobs) {
        QString error;
        // A job whose files cannot be written is still handed on, with the reason as its refusal,
        // so that it ends as a failed clip. One refused earlier needs no files.
        if (!job.segments.isEmpty() && job.refusal.isEmpty() && !writeJoinFiles(&job, &error))
            job.refusal = error;
    }
    m_runner->start(m_program, jobs);
}

bool ExportManager::writeJoinFiles(ExportJob *job, QString *error)
{
    // Assigning deletes the folder held before, so this relies on a plan having at most one joined
    // job to prepare.
    m_workDir = std::make_unique<QTemporaryDir>();
    QFile script(m_workDir->filePath(QStringLiteral("filters.txt")));
    QFile metadata(m_workDir->filePath(QStringLiteral("metadata.txt")));
    // The chain stops at the first failure. flush() is part of it because a short text stays in
    // QFile's buffer, and a full disk shows only when that is written out.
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
    // The files are closed when the QFile objects go, but stay on disk as long as m_workDir does.
    job->filterScriptFile = script.fileName();
    job->metadataFile = metadata.fileName();
    return true;
}

void ExportManager::cancelExport()
{
    // While measuring, the runner has no jobs yet, so the plan is dropped and the end announced
    // here. Later the runner's own cancelled signal does that.
    if (m_meter->isRunning()) {
        m_meter->cancel();
        m_plan = {};
        emit exportCancelled();
        return;
    }
    m_runner->cancel();
}

QString ExportManager::extractCover(const QString &program, const QString &inputFile,
                                    const SourceProbe::Details &details)
{
    // Held locally until the picture is there, so that each early return removes the folder and
    // whatever is in it.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return QString();
    // The picture data is copied, not converted, so the suffix follows its codec: png for PNG and
    // jpg for the rest.
    const QString file =
        folder->filePath(details.coverCodec == QLatin1String("png") ? QStringLiteral("cover.png")
                                                                    : QStringLiteral("cover.jpg"));
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // For a coverStream of 2, -map 0:2 takes only that stream of the input, and -frames:v 1 ends
    // after one picture.
    process.start(program,
                  {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-i", inputFile, "-map",
                   QStringLiteral("0:%1").arg(details.coverStream), "-codec", "copy", "-frames:v",
                   "1", "-f", "image2", file},
                  QIODevice::ReadOnly);
    // Without its cover a clip is still worth writing.
    if (!process.waitForFinished(CoverWaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0 || QFileInfo(file).size() <= 0) {
        // After a timeout FFmpeg may still be writing, so it is ended before the folder is deleted
        // on return.
        process.kill();
        process.waitForFinished(CoverWaitMs);
        return QString();
    }
    // Only ownership moves, not the folder on disk, so the path in file stays valid until m_cover
    // is reset.
    m_cover = std::move(folder);
    return file;
}

QString ExportManager::findFFmpeg()
{
    // Searches anew and waits up to 3000 ms for the answer, without looking at m_ffmpegProgram.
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
