/*
 * Turns a list of clips into a queue of FFmpeg jobs and works through it, one process at a time,
 * driven by the process signals. startExport() checks and queues, processNextClip() launches a
 * job, and the finished or error handler builds a result for recordResult(), which calls
 * processNextClip() again until the queue is empty. Receivers may cancel or restart from inside a
 * signal, so the code compares m_run with a copy taken before emitting and stops if it differs.
 * The output path must stay the last FFmpeg argument, because the handlers and the cancel code
 * read it back from there.
 */
#include "ExportManager.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "ClipRegionStore.h"
#include "LogCategories.h"
#include "OutputPathPlanner.h"

namespace {

// Both waits block the calling thread. The probe uses its limit twice, once for starting and once
// for finishing, so it can take up to six seconds.
constexpr int ProbeWaitMs = 3000;
constexpr int KillWaitMs = 3000;
// No file system takes a longer name, so a wider field only wastes memory.
constexpr int MaxNumberFieldWidth = 255;

// Slashes are replaced too, so a name cannot lead into another folder: "a/b:c" becomes "a_b_c".
QString replaceForbiddenCharacters(QString name)
{
    static const QRegularExpression forbidden(QStringLiteral(R"([<>:"/\\|?*])"));
    return name.replace(forbidden, QStringLiteral("_"));
}

// Minutes, seconds and milliseconds joined by dashes, as a colon would be replaced in a file name.
// 754321 ms gives "12-34-321". Hours are not split off, so one hour reads "60-00-000".
QString clipTimeText(qint64 ms)
{
    return QStringLiteral("%1-%2-%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Fills in a zero-padded number: "{num:3d}" with 7 gives "007", and with 1234 gives "1234", as the
// width is only a minimum. Only the first field's text is looked up, and every identical copy of
// it is replaced.
QString expandNumberField(const QString &name, int number)
{
    static const QRegularExpression field(QStringLiteral(R"(\{num:(\d+)d\})"));
    const QRegularExpressionMatch match = field.match(name);
    if (!match.hasMatch())
        return name;
    bool ok = false;
    int width = match.captured(1).toInt(&ok);
    // The digits did not fit an int; the number is then written without padding.
    if (!ok)
        width = 0;
    width = std::min(width, MaxNumberFieldWidth);
    QString result = name;
    return result.replace(match.captured(0),
                          QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')));
}

// The bitrate is in kbit/s and plays no part for wav and flac. An unknown format adds no
// arguments, which leaves the choice of codec to FFmpeg.
QStringList codecArguments(const QString &format, int bitrate)
{
    const QString bitrateText = QStringLiteral("%1k").arg(bitrate);
    if (format == QLatin1String("mp3"))
        return {"-codec:a", "libmp3lame", "-b:a", bitrateText};
    if (format == QLatin1String("wav"))
        return {"-codec:a", "pcm_s16le"};
    if (format == QLatin1String("flac"))
        return {"-codec:a", "flac", "-compression_level", "8"};
    if (format == QLatin1String("aac") || format == QLatin1String("m4a"))
        return {"-codec:a", "aac", "-b:a", bitrateText};
    if (format == QLatin1String("ogg"))
        return {"-codec:a", "libvorbis", "-b:a", bitrateText};
    return {};
}

// FFmpeg 5 still exits with 0 when the last write or the close of the output fails, as on a
// full disk; these are the lines it writes then.
bool reportsOutputWriteFailure(const QString &errorText)
{
    return errorText.contains(QLatin1String("Error writing trailer of ")) ||
           errorText.contains(QLatin1String("Error closing file "));
}

} // namespace

ExportManager::ExportManager(QObject *parent)
    : QObject(parent)
{
    // Lets the results travel through queued connections, where Qt must copy signal arguments by
    // type name.
    qRegisterMetaType<ExportResult>("ExportResult");
    qRegisterMetaType<QList<ExportResult>>("QList<ExportResult>");
}

ExportManager::~ExportManager()
{
    // Ends a running FFmpeg and removes its partial file, so that neither outlives the manager.
    cancelExport();
}

void ExportManager::startExport(const ClipRegionStore &clips, const QString &inputFile,
                                const QString &baseName)
{
    // Checked before any state is touched, so a refused call leaves a running export as it was.
    const QString refusal = checkCanStart(clips);
    if (!refusal.isEmpty()) {
        emit exportError(refusal);
        return;
    }
    const quint64 run = ++m_run;
    m_queue.clear();
    m_results.clear();
    m_total = clips.size();
    m_completed = 0;
    m_currentIndex = 0;
    m_cancelled = false;
    queueJobs(clips, inputFile, baseName);

    // Set before the signal, so that a receiver can already cancel: cancelExport() does nothing
    // while this is false.
    m_exporting = true;
    emit exportStarted(m_total);
    if (run == m_run)
        processNextClip();
}

void ExportManager::cancelExport()
{
    if (!m_exporting)
        return;
    m_cancelled = true;
    // Makes every caller further up the stack that holds the old number return without touching
    // the queue.
    ++m_run;
    if (m_process) {
        QProcess *process = std::exchange(m_process, nullptr);
        // The killed process reports its end while we wait; it belongs to no clip any more.
        process->disconnect(this);
        // Read before the process is deleted, as the output path is needed afterwards.
        const QStringList arguments = process->arguments();
        process->kill();
        process->waitForFinished(KillWaitMs);
        delete process;
        // A cut-off file under the clip's name would pass for the clip. The path was free when
        // the export was planned, so the file is this run's own.
        if (!arguments.isEmpty())
            QFile::remove(arguments.constLast());
    }
    m_queue.clear();
    m_exporting = false;
    // Emitted last, with the state already reset, so a receiver may start a new export from here.
    emit exportCancelled();
}

QStringList ExportManager::ffmpegCandidates()
{
    const QString home = QDir::homePath();
    const QString appDir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    const QString program = QStringLiteral("ffmpeg.exe");
    QStringList candidates = {QStringLiteral("C:/ffmpeg/bin/ffmpeg.exe"),
                              QStringLiteral("C:/ffmpeg/ffmpeg.exe"),
                              QStringLiteral("C:/Program Files/ffmpeg/bin/ffmpeg.exe"),
                              QStringLiteral("C:/Program Files (x86)/ffmpeg/bin/ffmpeg.exe")};
#else
    // Drive paths would be relative here and could run whatever lies in the working directory.
    const QString program = QStringLiteral("ffmpeg");
    QStringList candidates;
#endif
    candidates << home + QStringLiteral("/ffmpeg/bin/") + program
               << appDir + QLatin1Char('/') + program
               << appDir + QStringLiteral("/ffmpeg/bin/") + program;
    return candidates;
}

// Returns a full path for a fixed place but the bare name "ffmpeg" when only the search path has
// it, leaving the system to resolve it again at launch.
QString ExportManager::findFFmpeg()
{
    for (const QString &candidate : ffmpegCandidates()) {
        // A folder named like the program (the ffmpeg/bin layout) is no program.
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable()) {
            qCDebug(lcExport).noquote() << "Found FFmpeg at:" << candidate;
            return candidate;
        }
    }
    QProcess probe;
    probe.start(QStringLiteral("ffmpeg"), {QStringLiteral("-version")}, QIODevice::ReadWrite);
    if (probe.waitForStarted(ProbeWaitMs)) {
        probe.waitForFinished(ProbeWaitMs);
        if (probe.exitCode() == 0) {
            qCDebug(lcExport) << "FFmpeg found in PATH";
            return QStringLiteral("ffmpeg");
        }
    }
    qCDebug(lcExport) << "FFmpeg not found!";
    return QString();
}

// Replaces the placeholders one kind after another, then cleans the whole name, so forbidden
// characters from the base name go as well. "{name}_clip{num}" with "talk" and 2 gives
// "talk_clip2". The closing brace is part of each match, so "{date}" does not touch "{datetime}".
QString ExportManager::generateFileName(const QString &pattern, const QString &baseName, int number,
                                        qint64 startMs, qint64 endMs)
{
    QString name = pattern;
    name.replace(QLatin1String("{name}"), baseName);
    name.replace(QLatin1String("{num}"), QString::number(number));
    name = expandNumberField(name, number);

    // Read once, so that date and time in one name agree even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    name.replace(QLatin1String("{time}"), now.toString(QStringLiteral("HH-mm-ss")));
    name.replace(QLatin1String("{date}"), now.toString(QStringLiteral("yyyy-MM-dd")));
    name.replace(QLatin1String("{datetime}"), now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));

    name.replace(QLatin1String("{start}"), clipTimeText(startMs));
    name.replace(QLatin1String("{end}"), clipTimeText(endMs));
    // Whole seconds, rounded down: a clip of 2999 ms gives "2".
    name.replace(QLatin1String("{duration}"), QString::number((endMs - startMs) / 1000));
    return replaceForbiddenCharacters(name);
}

// "-t" takes a length, not an end time: a clip from 5000 to 12500 ms gives "-ss 00:00:05.000 -t
// 00:00:07.500". "-y" keeps FFmpeg from stopping to ask about an existing file.
QStringList ExportManager::buildArguments(const ExportJob &job)
{
    // Seeking after "-i" decodes up to the start, which is what makes the cut exact.
    QStringList arguments = {"-y",
                             "-i",
                             job.inputFile,
                             "-ss",
                             ffmpegTimeText(job.startMs),
                             "-t",
                             ffmpegTimeText(job.endMs - job.startMs)};
    arguments << codecArguments(job.format, job.bitrate) << job.outputFile;
    return arguments;
}

// 3723045 ms gives "01:02:03.045".
QString ExportManager::ffmpegTimeText(qint64 ms)
{
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg((ms / 60000) % 60, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Returns the reason for refusing, or an empty string when the export may start. The output folder
// is created here if it does not exist, so a failure shows before any clip is queued.
QString ExportManager::checkCanStart(const ClipRegionStore &clips) const
{
    if (m_exporting)
        return tr("Export already in progress");
    if (clips.isEmpty())
        return tr("No clips to export");
    if (m_outputDirectory.isEmpty())
        return tr("Output directory not set");
    if (!QDir(m_outputDirectory).mkpath(QStringLiteral(".")))
        return tr("Failed to create output directory");
    return QString();
}

void ExportManager::queueJobs(const ClipRegionStore &clips, const QString &inputFile,
                              const QString &baseName)
{
    // Absolute paths, so that no file name can read as an FFmpeg option or protocol.
    const QString input = QFileInfo(inputFile).absoluteFilePath();
    // One planner serves the whole run, so that it sees the names of all its clips.
    OutputPathPlanner planner(m_outputDirectory, m_format);
    for (int i = 0; i < clips.size(); ++i) {
        const ClipRegion &clip = clips.at(i);
        // A custom name is used as typed, without expanding placeholders. The number is the clip's
        // position in the list, so clips with custom names use up numbers too: the third clip gets
        // 3 even if the first two are named by hand.
        const QString name =
            clip.customName.isEmpty()
                ? generateFileName(m_namingPattern, baseName, i + 1, clip.startMs, clip.endMs)
                : replaceForbiddenCharacters(clip.customName);
        m_queue.append({input, planner.claim(name), clip.startMs, clip.endMs, m_format, m_bitrate});
    }
}

// Takes one job off the queue and starts it, or ends the run when none is left. It returns while
// FFmpeg is still running; the process signals bring control back through recordResult().
void ExportManager::processNextClip()
{
    if (m_cancelled || m_queue.isEmpty()) {
        // Cleared before the signal, so a receiver that asks isExporting() sees the run as over.
        // The results include failed clips.
        m_exporting = false;
        if (!m_cancelled)
            emit exportFinished(m_results);
        return;
    }
    const ExportJob job = m_queue.takeFirst();
    m_currentIndex = m_completed;
    m_clipStartMs = QDateTime::currentMSecsSinceEpoch();
    // A receiver of the next signal may cancel or restart; without the check this call would
    // launch a clip of the old run.
    const quint64 run = m_run;
    emit clipExportStarted(m_currentIndex, job.outputFile);
    if (run != m_run)
        return;

    createProcess();
    const QStringList arguments = buildArguments(job);
    const QString program = findFFmpeg();
    if (program.isEmpty()) {
        // This process was never started, so it can be deleted at once. The clip is recorded as
        // failed and the run goes on, giving each remaining clip its own lookup and result.
        delete std::exchange(m_process, nullptr);
        ExportResult result;
        result.outputFile = job.outputFile;
        result.errorMessage = tr("FFmpeg not found! Please install FFmpeg.\n\n"
                                 "Expected locations:\n"
                                 "- C:\\ffmpeg\\bin\\ffmpeg.exe\n"
                                 "- Or add FFmpeg to your system PATH");
        recordResult(result, false);
        return;
    }
    qCDebug(lcExport).noquote() << "FFmpeg command:"
                       << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    // A start failure may report back from inside start(); nothing may follow it here.
    m_process->start(program, arguments, QIODevice::ReadWrite);
}

void ExportManager::createProcess()
{
    m_process = new QProcess(this);
    connect(m_process, &QProcess::finished, this, &ExportManager::onProcessFinished);
    connect(m_process, &QProcess::errorOccurred, this, &ExportManager::onProcessError);
}

void ExportManager::releaseProcess()
{
    // A crashed process reports twice; the second report must reach neither us nor the next
    // clip's process.
    m_process->disconnect(this);
    // Deleted later because this runs inside one of the process's own signals, where deleting the
    // sender at once would crash.
    m_process->deleteLater();
    m_process = nullptr;
}

// Turns away reports from any process but the current one, including when there is none.
bool ExportManager::isCurrentProcess(const QObject *object) const
{
    return m_process && object == m_process;
}

void ExportManager::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (!isCurrentProcess(sender()))
        return;
    ExportResult result;
    // The path, and the error output below, must be read before releaseProcess() clears the
    // pointer.
    result.outputFile = m_process->arguments().constLast();
    result.elapsedMs = QDateTime::currentMSecsSinceEpoch() - m_clipStartMs;
    const QString errorText = QString::fromUtf8(m_process->readAllStandardError());
    // A normal end with code 0 is not enough; the error text must also be free of the known write
    // failures.
    result.success = exitStatus == QProcess::NormalExit && exitCode == 0 &&
                     !reportsOutputWriteFailure(errorText);
    if (!result.success)
        result.errorMessage = errorText;
    releaseProcess();
    recordResult(result, true);
}

// Covers both a failed start and a crash. Releasing the process first disconnects it, so a crash
// is recorded once and its later finished signal is not seen.
void ExportManager::onProcessError(QProcess::ProcessError error)
{
    if (!isCurrentProcess(sender()))
        return;
    qCDebug(lcExport) << "FFmpeg process error:" << error;
    ExportResult result;
    result.outputFile = m_process->arguments().constLast();
    result.errorMessage = processErrorText(error);
    qCDebug(lcExport).noquote() << "Error message:" << result.errorMessage;
    releaseProcess();
    recordResult(result, false);
}

QString ExportManager::processErrorText(QProcess::ProcessError error) const
{
    switch (error) {
    case QProcess::FailedToStart:
        return tr("FFmpeg not found! Please install FFmpeg and add it to your system PATH.\n\n"
                  "Download from: ") +
               QStringLiteral(TARNWICK_FFMPEG_DOWNLOAD_URL);
    case QProcess::Crashed:
        return tr("FFmpeg crashed during export");
    case QProcess::Timedout:
        return tr("FFmpeg operation timed out");
    default:
        return tr("Unknown FFmpeg error");
    }
}

// Stores the result, tells the receivers and moves on to the next clip, also after a failure.
// ranToEnd says whether the process finished by itself, not whether it succeeded: a non-zero exit
// code still counts as run to the end.
void ExportManager::recordResult(const ExportResult &result, bool ranToEnd)
{
    const quint64 run = m_run;
    m_results.append(result);
    emit clipExportFinished(m_currentIndex, result);
    if (run != m_run)
        return;
    // Clips that did not run to the end are counted without a progress signal. With three clips of
    // which the second crashes, receivers see 33 and then 100. The total is never zero, as an
    // empty list is refused at the start.
    ++m_completed;
    if (ranToEnd) {
        emit exportProgress(m_completed * 100 / m_total);
        if (run != m_run)
            return;
    }
    processNextClip();
}
