/*
 * Looks for an FFmpeg binary on disk and proves that it runs. locate() walks the candidates and
 * then the search path without starting anything; check() runs what it returns and records the
 * facts in an Outcome, of which find() keeps only the program. problem() picks its text from those
 * facts when asked. Nothing is cached, so each call searches and probes again.
 */
#include "core/common/FfmpegLocator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "core/common/LogCategories.h"

namespace {

bool isProgramFile(const QString &path)
{
    // A folder named like the program (the ffmpeg/bin layout) is no program.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// A deadline that has passed still gets a last look: QProcess reads 0 as "do not wait".
int remainingMs(const QDeadlineTimer &deadline)
{
    // A waitMs of -1 makes the deadline last forever, and -1 is also what QProcess takes for
    // waiting without a limit.
    return deadline.isForever() ? -1 : int(qMax<qint64>(deadline.remainingTime(), 1));
}

} // namespace

QStringList FfmpegLocator::candidates()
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
    // A copy in the home folder comes before those beside this program, and locate() stops at the
    // first that fits.
    candidates << home + QStringLiteral("/ffmpeg/bin/") + program
               << appDir + QLatin1Char('/') + program
               << appDir + QStringLiteral("/ffmpeg/bin/") + program;
    return candidates;
}

QString FfmpegLocator::locate()
{
    for (const QString &candidate : candidates()) {
        if (isProgramFile(candidate)) {
            qCDebug(lcExport).noquote() << "Found FFmpeg at:" << candidate;
            return candidate;
        }
    }
    // findExecutable() gives an absolute path or an empty string, which check() reports as no
    // program at all.
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString FfmpegLocator::find(int waitMs, const std::function<void(const QString &)> &meanwhile)
{
    return check(waitMs, meanwhile).program;
}

FfmpegLocator::Outcome FfmpegLocator::check(int waitMs,
                                            const std::function<void(const QString &)> &meanwhile)
{
    Outcome outcome;
    outcome.located = locate();
    if (outcome.located.isEmpty()) {
        qCDebug(lcExport) << "FFmpeg not found!";
        return outcome;
    }
    // Counted from the start, so that the time `meanwhile` takes does not add to it.
    const QDeadlineTimer deadline(waitMs);
    QProcess probe;
    // The null device is an immediate end of input, so the child cannot sit waiting for something
    // to be typed.
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start(outcome.located, {QStringLiteral("-version")}, QIODevice::ReadOnly);
    // With 3000 ms allowed and 2000 spent in here, about 1000 are left for the waiting below.
    if (meanwhile)
        meanwhile(outcome.located);
    // One that does not answer in time is of no use to an export either.
    outcome.answered = probe.waitForStarted(remainingMs(deadline)) &&
                       probe.waitForFinished(remainingMs(deadline)) &&
                       probe.exitStatus() == QProcess::NormalExit;
    // Ending normally counts as an answer even with exit code 1; program then stays empty and
    // problem() gives the failed-check text.
    if (outcome.answered) {
        outcome.exitCode = probe.exitCode();
        if (outcome.exitCode == 0) {
            qCDebug(lcExport).noquote() << "FFmpeg found:" << outcome.located;
            outcome.program = outcome.located;
            return outcome;
        }
    } else {
        // kill() only asks for the end; the wait collects the process before probe is destroyed.
        probe.kill();
        probe.waitForFinished(waitMs);
    }
    qCDebug(lcExport).noquote() << "FFmpeg does not work:" << outcome.problem();
    outcome.waitMs = waitMs;
    return outcome;
}

QString FfmpegLocator::Outcome::problem() const
{
    if (!program.isEmpty() || located.isEmpty())
        return QString();
    return answered ? failedCheckText(located, exitCode) : noAnswerText(located, waitMs);
}

QString FfmpegLocator::noAnswerText(const QString &program, int waitMs)
{
    // The context name is part of the catalogue lookup and has to match the one the translations
    // are kept under. Dividing by 1000.0 keeps fractions, so 1500 ms reads as 1.5 s.
    return QCoreApplication::translate("ExportManager",
                                       "FFmpeg at %1 did not answer \"-version\" within %2 s.")
        .arg(program)
        .arg(waitMs / 1000.0);
}

QString FfmpegLocator::failedCheckText(const QString &program, int exitCode)
{
    return QCoreApplication::translate("ExportManager",
                                       "FFmpeg at %1 failed its \"-version\" check (exit code %2).")
        .arg(program)
        .arg(exitCode);
}

QString FfmpegLocator::companionProbe(const QString &ffmpegProgram)
{
    if (ffmpegProgram.isEmpty())
        return QString();
    const QFileInfo info(ffmpegProgram);
    // Only the file name changes, not the folder: /opt/ffmpeg/bin/ffmpeg gives
    // /opt/ffmpeg/bin/ffprobe, and a suffix such as .exe is kept.
    const QString name = info.fileName().replace(QLatin1String("ffmpeg"), QLatin1String("ffprobe"));
    const QString beside = info.dir().filePath(name);
    return isProgramFile(beside) ? beside : QString();
}
