/*
 * Swaps the status text for a loading message with a percentage bar, and puts the old text back
 * once progress reaches 100.
 */
#include "gui/app/WaveformLoadingStatus.h"

#include <QLabel>
#include <QStatusBar>

#include "gui/app/StatusJob.h"

WaveformLoadingStatus::WaveformLoadingStatus(QStatusBar *statusBar, QLabel *statusLabel)
    : QObject(statusBar)
    , m_statusLabel(statusLabel)
    , m_job(new StatusJob(statusBar, QStringLiteral("waveformProgress"), tr("Waveform")))
{
}

void WaveformLoadingStatus::show()
{
    // Another show() during a load must not save the loading message itself as the text to
    // restore.
    if (!m_shown)
        m_statusBefore = m_statusLabel->text();
    m_shown = true;
    m_statusLabel->setText(tr("Loading waveform..."));
    m_job->showProgress(0, 100);
}

void WaveformLoadingStatus::showProgress(int percent)
{
    // Progress arriving after drop() is ignored: finish() returns early and the bar stays hidden.
    if (percent >= 100)
        finish();
    else if (m_shown)
        m_job->showProgress(percent, 100);
}

void WaveformLoadingStatus::drop()
{
    m_shown = false;
    m_job->hide();
}

void WaveformLoadingStatus::finish()
{
    if (!m_shown)
        return;
    drop();
    // A message shown meanwhile (a clip added, a save) stays.
    if (m_statusLabel->text() == tr("Loading waveform..."))
        m_statusLabel->setText(m_statusBefore);
}
