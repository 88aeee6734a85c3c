/*
 * Runs the located program once with "-version" and reports through finished(), whether it exits,
 * fails to start or outlasts the timer. All three endings meet in conclude(), which takes the
 * process out of m_process first, so that one run is reported once. A non-null m_process also
 * marks a running probe and makes a second start() do nothing.
 */
#include "core/export/FfmpegProbe.h"

#include <utility>

#include <QProcess>
#include <QTimer>

#include "core/common/FfmpegLocator.h"
#include "core/common/LogCategories.h"

FfmpegProbe::FfmpegProbe(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { conclude(false); });
}

FfmpegProbe::~FfmpegProbe()
{
    if (m_process) {
        // Cut off first, so that the wait below cannot call conclude() on an object being
        // destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void FfmpegProbe::start(int waitMs)
{
    if (m_process)
        return;
    m_program = FfmpegLocator::locate();
    if (m_program.isEmpty()) {
        // Reported from the event loop, as a probe that ran would be.
        QTimer::singleShot(0, this, [this] { emit finished(QString(), QString()); });
        return;
    }
    m_process = new QProcess(this);
    m_process->setStandardInputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                // A crash counts as no answer, whatever its exit code.
                conclude(status == QProcess::NormalExit, exitCode);
            });
    // QProcess sends no finished() when the program fails to start; other errors are left to
    // finished() or the timer.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            conclude(false);
    });
    m_waitMs = waitMs;
    m_timer->start(waitMs);
    m_process->start(m_program, {QStringLiteral("-version")}, QIODevice::ReadOnly);
}

void FfmpegProbe::conclude(bool answered, int exitCode)
{
    if (!m_process)
        return;
    m_timer->stop();
    // Cleared before finished() is emitted, so a slot may call start() again at once.
    QProcess *process = std::exchange(m_process, nullptr);
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Reaped when it ends, not waited for here.
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
    } else {
        process->deleteLater();
    }
    const bool works = answered && exitCode == 0;
    const QString problem = works      ? QString()
                            : answered ? FfmpegLocator::failedCheckText(m_program, exitCode)
                                       : FfmpegLocator::noAnswerText(m_program, m_waitMs);
    qCDebug(lcExport).noquote() << (works ? "FFmpeg found:" : "FFmpeg does not work:")
                                << (works ? m_program : problem);
    emit finished(works ? m_program : QString(), problem);
}
