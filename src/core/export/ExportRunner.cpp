/*
 * Works through a list of clips, one FFmpeg process each, driven by Qt signals on the event loop.
 * start() resets the shared state and launchMore() fills the free slots. launch() then either
 * records a result at once or starts a process whose exit or failed start arrives later. Both ways
 * meet in record(), which stores the result by clip index and calls launchMore() again until the
 * count is full. An entry in m_processes means a process still counts. Since receivers may cancel
 * or restart from inside a signal, m_run is compared after emitting, and a changed value ends the
 * old work.
 */
#include "core/export/ExportRunner.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

#include "core/export/FfmpegCommand.h"
#include "core/export/FfmpegInstallHint.h"
#include "core/common/LogCategories.h"
#include "core/export/LoudnessNormalizer.h"
#include "core/export/OutputFileCommit.h"
#include "core/export/OutputPathPlanner.h"

namespace {

// Milliseconds that cancel() blocks at most for each killed process.
constexpr int KillWaitMs = 3000;

// FFmpeg 5 still exits with 0 when the last write or the close of the output fails, as on a
// full disk; these are the lines it writes then.
bool reportsOutputWriteFailure(const QString &errorText)
{
    return errorText.contains(QLatin1String("Error writing trailer of ")) ||
           errorText.contains(QLatin1String("Error closing file "));
}

QString failedToStartText()
{
    return QCoreApplication::translate("ExportRunner", "FFmpeg not found!") +
           QStringLiteral("\n\n") + FfmpegInstallHint::text();
}

// A hidden name of our own beside the target, created here so that nothing else is at it.
QString createWriteFile(const QString &outputFile, QString *errorString)
{
    // The target's suffix is kept because FFmpeg gets no -f option and picks the container from
    // the file name: a clip ending in .mp3 needs a temporary name ending in .mp3.
    const QFileInfo target(outputFile);
    QTemporaryFile file(
        target.dir().filePath(QStringLiteral(".tarnwick-XXXXXX.") + target.suffix()));
    // Without this the file would be deleted when the local object goes at return. It has to stay
    // to hold the name until FFmpeg, run with -y, overwrites it.
    file.setAutoRemove(false);
    if (!file.open()) {
        *errorString = file.errorString();
        // An empty name tells launch() of the failure; the reason is in errorString.
        return QString();
    }
    return file.fileName();
}

} // namespace

ExportRunner::ExportRunner(QObject *parent)
    : QObject(parent)
{
    // Queued connections need these types in the meta-type system to carry them as signal
    // arguments.
    qRegisterMetaType<ExportResult>("ExportResult");
    qRegisterMetaType<QList<ExportResult>>("QList<ExportResult>");
}

ExportRunner::~ExportRunner()
{
    // The processes are children of this object, and ~QObject would delete them without removing
    // their temporary files.
    cancel();
}

// Zero or less becomes 1, as launchMore() would otherwise never launch anything. A change during a
// run counts from the next launchMore(): lowering it stops no running process.
void ExportRunner::setMaxParallel(int processes)
{
    m_maxParallel = std::max(processes, 1);
}

void ExportRunner::start(const QString &program, const QList<ExportJob> &jobs)
{
    cancel();
    // Needed besides the one in cancel(), which returns early when nothing is active.
    ++m_run;
    // A run whose last clip is recorded from inside launchMore() ends with this still set, and it
    // would block the new run.
    m_launching = false;
    m_program = program;
    m_jobs = jobs;
    // One blank result per job, so that record() can write by index while clips end in any order.
    m_results = QList<ExportResult>(jobs.size());
    m_leftovers.clear();
    m_next = 0;
    m_completed = 0;
    m_active = true;
    // With no jobs, finished() comes from inside start() itself, with an empty list and no
    // progress().
    if (m_jobs.isEmpty()) {
        m_active = false;
        emit finished(m_results);
        return;
    }
    launchMore();
}

void ExportRunner::cancel()
{
    if (!m_active)
        return;
    // Tells a launch() or record() further up the call stack that its run is over.
    ++m_run;
    m_active = false;
    m_launching = false;
    // Emptied in one step, so that nothing looking a process up from here on finds it.
    const QHash<QProcess *, Running> processes = std::exchange(m_processes, {});
    // Kill them all first, then reap: the waits overlap instead of adding up.
    for (auto it = processes.begin(); it != processes.end(); ++it) {
        // Cut before the kill, since waitForFinished() below would otherwise deliver finished() to
        // this object.
        it.key()->disconnect(this);
        it.key()->kill();
    }
    for (auto it = processes.begin(); it != processes.end(); ++it) {
        it.key()->waitForFinished(KillWaitMs);
        delete it.key();
        // Only after the wait: a process still running could hold the file open, which blocks
        // removal on Windows.
        removeWriteFile(it.value().writeFile);
    }
    // m_completed is left alone, so finishedCount() still answers until the next start().
    m_jobs.clear();
    emit cancelled(m_completed);
}

void ExportRunner::launchMore()
{
    // A job that fails at once records its result from inside launch(); the loop here goes on.
    if (m_launching)
        return;
    m_launching = true;
    // A changed run means a receiver cancelled or started anew. The flag then belongs to the new
    // run, and the old loop must not clear it.
    const quint64 run = m_run;
    while (run == m_run && m_next < m_jobs.size() && m_processes.size() < m_maxParallel)
        launch(m_next++);
    if (run == m_run)
        m_launching = false;
}

void ExportRunner::launch(int index)
{
    // A reference into m_jobs, which cancel() and start() replace; the check after the signal has
    // to come before its next use.
    const ExportJob &planned = m_jobs.at(index);
    const quint64 run = m_run;
    emit clipStarted(index, planned.outputFile);
    if (run != m_run)
        return;
    ExportResult result;
    result.outputFile = planned.outputFile;
    // A refusal is reported ahead of a missing program, and both are settled before any file is
    // created.
    if (!planned.refusal.isEmpty() || m_program.isEmpty()) {
        result.errorMessage = planned.refusal.isEmpty() ? failedToStartText() : planned.refusal;
        record(index, result, false);
        return;
    }
    if (planned.skipExisting) {
        result.success = true;
        result.skipped = true;
        record(index, result, false);
        return;
    }
    QString error;
    // A copy, so that the temporary name reaches the FFmpeg arguments while the planned job stays
    // as it was given.
    ExportJob job = planned;
    job.writeFile = createWriteFile(job.outputFile, &error);
    if (job.writeFile.isEmpty()) {
        result.errorMessage = tr("Cannot write into the output folder: %1").arg(error);
        record(index, result, false);
        return;
    }
    auto *process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // A parent killed outright takes its encoders with it instead of leaving them running.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    // Entered before start(), because a start failure calls onProcessError() from inside it, and
    // that ignores a process it cannot find here.
    m_processes.insert(process, {index, job.writeFile, {}, QDateTime::currentMSecsSinceEpoch()});
    if (job.timeLimitMs > 0) {
        // Owned by the process, so the timer goes when the process is deleted. A limit of 0 means
        // none.
        auto *limit = new QTimer(process);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, this,
                [this, process, ms = job.timeLimitMs] { onTimeLimit(process, ms); });
        limit->start(job.timeLimitMs);
    }
    connect(process, &QProcess::readyReadStandardError, this,
            [this, process] { keepErrorTail(process); });
    connect(process, &QProcess::finished, this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                onProcessFinished(process, exitCode, status);
            });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { onProcessError(process, error); });
    const QStringList arguments = FfmpegCommand::arguments(job);
    // Joined for reading only. The process receives the list itself, so spaces in a path need no
    // quoting.
    qCDebug(lcExport).noquote() << "FFmpeg command:"
                                << m_program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    // A start failure reports back from inside start(); nothing may follow it here.
    process->start(m_program, arguments, QIODevice::ReadOnly);
}

void ExportRunner::keepErrorTail(QProcess *process)
{
    auto it = m_processes.find(process);
    if (it == m_processes.end())
        return;
    // With 8000 bytes held and 500 more read, the first 308 are dropped to get back to 8192.
    QByteArray &tail = it->errorTail;
    tail += process->readAllStandardError();
    if (tail.size() > ErrorTailBytes)
        tail.remove(0, tail.size() - ErrorTailBytes);
}

void ExportRunner::onProcessFinished(QProcess *process, int exitCode, QProcess::ExitStatus status)
{
    if (!m_processes.contains(process))
        return;
    // Picks up what was written since the last read. It must precede release(), which takes away
    // the entry it appends to.
    keepErrorTail(process);
    const Running running = release(process);
    ExportResult result = resultOfExit(running, exitCode, status);
    // A killed process would otherwise be reported as a crash, so the time limit's own message
    // takes over; 90000 ms reads as 90 s.
    if (running.timedOutMs > 0) {
        result.success = false;
        result.elapsedMs = 0;
        result.errorMessage = tr("FFmpeg did not finish this clip within %1 s and was stopped; "
                                 "the audio file may be damaged or mostly empty.")
                                  .arg(running.timedOutMs / 1000);
    }
    if (!result.success)
        removeWriteFile(running.writeFile);
    record(running.index, result, status == QProcess::NormalExit);
}

void ExportRunner::onTimeLimit(QProcess *process, int limitMs)
{
    // The timer can still fire between release() and the deferred deletion of the process; the
    // entry is gone by then.
    auto it = m_processes.find(process);
    if (it == m_processes.end())
        return;
    qCDebug(lcExport) << "FFmpeg ran past its time limit of" << limitMs << "ms";
    it->timedOutMs = limitMs;
    // The clip is not recorded here: the kill leads to finished(), and onProcessFinished() reads
    // timedOutMs.
    process->kill();
}

void ExportRunner::removeWriteFile(const QString &path)
{
    // A file that is not there is no leftover; only one that resists removal is listed.
    if (path.isEmpty() || !OutputPathPlanner::isOccupied(path))
        return;
    if (!QFile::remove(path))
        m_leftovers << path;
}

ExportResult ExportRunner::resultOfExit(const Running &running, int exitCode,
                                        QProcess::ExitStatus status)
{
    ExportResult result;
    result.outputFile = m_jobs.at(running.index).outputFile;
    if (status != QProcess::NormalExit) {
        result.errorMessage = tr("FFmpeg crashed during export");
        return result;
    }
    result.elapsedMs = QDateTime::currentMSecsSinceEpoch() - running.startedMs;
    // The tail may begin inside a character; that one is shown replaced.
    const QString errorText = QString::fromUtf8(running.errorTail).trimmed();
    // An exit code of 0 is not enough, so the error text is searched too and then serves as the
    // message.
    if (exitCode != 0 || reportsOutputWriteFailure(errorText)) {
        result.errorMessage =
            errorText.isEmpty() ? tr("FFmpeg exited with code %1").arg(exitCode) : errorText;
        return result;
    }
    const ExportJob &job = m_jobs.at(running.index);
    result.loudness = job.chapterLoudness;
    // A clip with its own adjustment gets a list of one, in place of the chapter list. For Dynamic
    // the figures come from FFmpeg's output, which is why that mode runs with log level info.
    if (job.loudness.mode != LoudnessAdjustment::Mode::None) {
        LoudnessAdjustment adjustment = job.loudness;
        if (adjustment.mode == LoudnessAdjustment::Mode::Dynamic)
            LoudnessNormalizer::parseLoudnormResult(errorText, &adjustment);
        result.loudness = {adjustment};
    }
    QString error;
    // The clip gets its final name only here. If that fails the clip fails, although FFmpeg
    // succeeded, and the caller removes the temporary file.
    result.success =
        m_jobs.at(running.index).replaceExisting
            ? OutputFileCommit::replaceInPlace(running.writeFile, result.outputFile, &error)
            : OutputFileCommit::moveIntoPlace(running.writeFile, result.outputFile, &error);
    if (result.success)
        result.note = m_jobs.at(running.index).note;
    if (!result.success)
        result.errorMessage =
            tr("Could not save %1: %2").arg(QFileInfo(result.outputFile).fileName(), error);
    return result;
}

void ExportRunner::onProcessError(QProcess *process, QProcess::ProcessError error)
{
    // Every other error is followed by finished(), which records the clip.
    if (error != QProcess::FailedToStart || !m_processes.contains(process))
        return;
    qCDebug(lcExport) << "FFmpeg process error:" << error;
    // Qt sends no finished() after FailedToStart, so releasing and recording must happen here.
    const Running running = release(process);
    removeWriteFile(running.writeFile);
    ExportResult result;
    result.outputFile = m_jobs.at(running.index).outputFile;
    result.errorMessage = failedToStartText();
    record(running.index, result, false);
}

ExportRunner::Running ExportRunner::release(QProcess *process)
{
    const Running running = m_processes.take(process);
    process->disconnect(this);
    // Deferred, because this runs inside a signal of that same process.
    process->deleteLater();
    return running;
}

void ExportRunner::record(int index, const ExportResult &result, bool ranToEnd)
{
    const quint64 run = m_run;
    // Stored and counted before the signal, so that a receiver asking finishedCount() sees this
    // clip included.
    m_results[index] = result;
    ++m_completed;
    emit clipFinished(index, result);
    if (run != m_run)
        return;
    if (ranToEnd) {
        // Clips that were skipped, refused or crashed send no progress but do count in the next
        // one: one skipped and one encoded out of three gives 200 / 3 = 66.
        emit progress(int(qint64(m_completed) * 100 / m_jobs.size()));
        if (run != m_run)
            return;
    }
    if (m_completed == m_jobs.size()) {
        // Cleared before finished(), so that a receiver may call start() without setting off a
        // cancel. The new run number stops a launchMore() loop that may be waiting further up.
        m_active = false;
        ++m_run;
        emit finished(m_results);
        return;
    }
    launchMore();
}
