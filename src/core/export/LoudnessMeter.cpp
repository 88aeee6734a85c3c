/*
 * Works through a list of stretches with a pool of FFmpeg processes and collects one measurement
 * for each. start() resets the state and calls launchMore(), which fills the free slots; an ending
 * process comes back through onFinished(), which stores its result, lets accept() decide on a
 * second pass, and fills the slots again until all stretches are done. m_running and m_output hold
 * what belongs to live processes, keyed by process. The target has to be set before start(), which
 * derives the kind of the first passes from it.
 */
#include "core/export/LoudnessMeter.h"

#include <algorithm>
#include <utility>

#include <QProcess>

#include "core/export/ExportJob.h"
#include "core/export/FfmpegCommand.h"
#include "core/export/LoudnessNormalizer.h"

namespace {

constexpr int KillWaitMs = 3000;
// The summary comes last; the frame lines before it are not logged at this level.
constexpr qsizetype OutputTailBytes = 16384;

} // namespace

LoudnessMeter::LoudnessMeter(QObject *parent)
    : QObject(parent)
{
}

LoudnessMeter::~LoudnessMeter()
{
    cancel();
}

void LoudnessMeter::setMaxParallel(int processes)
{
    // With 0 slots launchMore() would start nothing and finished() would never come.
    m_maxParallel = std::max(processes, 1);
}

void LoudnessMeter::setTarget(double targetLufs, double ceilingDbtp)
{
    m_hasTarget = true;
    m_targetLufs = targetLufs;
    m_ceilingDbtp = ceilingDbtp;
}

QStringList LoudnessMeter::arguments(const QString &inputFile, const Span &span, bool truePeak)
{
    // The same seek and cut as the export itself, so the meter hears what is written.
    ExportJob job;
    job.inputFile = inputFile;
    job.startMs = span.startMs;
    job.endMs = span.endMs;
    // Trim times count from the seek point: were it 15000 for a span of 20000 to 50000, the offset
    // would be 5000 and the length 30000.
    const qint64 seekMs = FfmpegCommand::inputSeekMs(job);
    QStringList arguments = {"-hide_banner", "-nostdin", "-nostats", "-loglevel", "info"};
    if (seekMs > 0)
        arguments << "-ss" << FfmpegCommand::timeText(seekMs);
    // Cut in the graph: an output -ss would cut after the meter had heard everything before.
    arguments << "-i" << inputFile << "-map"
              << "0:a:0"
              << "-af"
              << FfmpegCommand::trimFilter(span.startMs - seekMs, span.endMs - span.startMs) +
                     (truePeak ? QStringLiteral(",ebur128=peak=sample+true:framelog=verbose")
                               : QStringLiteral(",ebur128=peak=sample:framelog=verbose"))
              << "-f"
              << "null"
              << "-";
    return arguments;
}

void LoudnessMeter::start(const QString &program, const QString &inputFile,
                          const QList<Span> &spans)
{
    cancel();
    m_program = program;
    m_inputFile = inputFile;
    m_spans = spans;
    m_results = QList<LoudnessMeasurement>(spans.size());
    m_truePeakQueue.clear();
    m_next = 0;
    m_done = 0;
    m_expectTruePeak = !m_hasTarget;
    m_judged = 0;
    m_neededTruePeak = 0;
    m_active = true;
    if (spans.isEmpty()) {
        // Inactive before the signal, which here is sent while start() is still running.
        m_active = false;
        emit finished(m_results);
        return;
    }
    launchMore();
}

void LoudnessMeter::cancel()
{
    if (!m_active)
        return;
    m_active = false;
    const QHash<QProcess *, Task> running = std::exchange(m_running, {});
    m_output.clear();
    for (QProcess *process : running.keys()) {
        // Disconnected before the kill, so no ending reaches onFinished() and a cancelled run
        // emits nothing. All are killed before the first wait, so they end side by side.
        process->disconnect(this);
        process->kill();
    }
    for (QProcess *process : running.keys()) {
        process->waitForFinished(KillWaitMs);
        delete process;
    }
}

void LoudnessMeter::launchMore()
{
    // Checked anew each round, as a start failure may be reported from within start() and run
    // onFinished() before the loop goes on.
    while (m_active && (!m_truePeakQueue.isEmpty() || m_next < m_spans.size()) &&
           m_running.size() < m_maxParallel) {
        const Task task = nextTask();
        auto *process = new QProcess(this);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::MergedChannels);
        m_running.insert(process, task);
        connect(process, &QProcess::readyRead, this, [this, process] {
            QByteArray &output = m_output[process];
            output += process->readAll();
            if (output.size() > OutputTailBytes)
                output.remove(0, output.size() - OutputTailBytes);
        });
        connect(process, &QProcess::finished, this, [this, process] { onFinished(process); });
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                onFinished(process);
        });
        process->start(m_program, arguments(m_inputFile, m_spans.at(task.index), task.truePeak),
                       QIODevice::ReadOnly);
    }
}

LoudnessMeter::Task LoudnessMeter::nextTask()
{
    // Second passes first, so that no stretch waits for its own to the very end.
    if (!m_truePeakQueue.isEmpty())
        return {m_truePeakQueue.takeFirst(), true};
    return {m_next++, m_expectTruePeak};
}

bool LoudnessMeter::accept(const Task &task, const LoudnessMeasurement &measured)
{
    if (!m_hasTarget)
        return true;
    LoudnessMeasurement samplePeakOnly = measured;
    // Judged by the sample peak bound even when the true peak is known, so the count means the
    // same for both kinds of pass.
    samplePeakOnly.truePeakMeasured = false;
    const bool needed =
        LoudnessNormalizer::needsTruePeak(samplePeakOnly, m_targetLufs, m_ceilingDbtp);
    // Stretches of one recording tend to be alike: where most so far needed their true peak,
    // the next ones are measured with it at once.
    if (measured.valid) {
        ++m_judged;
        m_neededTruePeak += needed ? 1 : 0;
        // A strict majority: 2 of 3 gives 4 > 3 and turns it on, 1 of 2 gives 2 > 2 and does not.
        m_expectTruePeak = 2 * m_neededTruePeak > m_judged;
    }
    // A pass that already had the true peak is accepted as it is, so a stretch is measured at most
    // twice.
    if (task.truePeak || !needed)
        return true;
    m_truePeakQueue.append(task.index);
    return false;
}

void LoudnessMeter::onFinished(QProcess *process)
{
    if (!m_running.contains(process))
        return;
    const Task task = m_running.take(process);
    // Adds what arrived after the last readyRead.
    QByteArray output = m_output.take(process) + process->readAll();
    process->disconnect(this);
    process->deleteLater();
    LoudnessMeasurement measured;
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        measured = LoudnessNormalizer::parseMeter(QString::fromUtf8(output));
    m_results[task.index] = measured;
    if (!accept(task, measured)) {
        // Not counted as done: progress follows stretches, so 10 of them with 4 second passes
        // still end at 10.
        launchMore();
        return;
    }
    ++m_done;
    emit progress(m_done, int(m_spans.size()));
    // A slot on progress() may have cancelled the run.
    if (!m_active)
        return;
    if (m_done == m_spans.size()) {
        m_active = false;
        emit finished(m_results);
        return;
    }
    launchMore();
}
