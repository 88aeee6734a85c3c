#include "gui/app/WaveformLoadingStatus.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

WaveformLoadingStatus::WaveformLoadingStatus(QStatusBar *statusBar, QLabel *statusLabel)
    : QObject(statusBar)
    , m_statusLabel(statusLabel)
    , m_bar(new QProgressBar(statusBar))
{
    m_bar->setFixedWidth(200);
    m_bar->setRange(0, 100);
    m_bar->hide();
    statusBar->addPermanentWidget(m_bar);
}

void WaveformLoadingStatus::show()
{
    if (!m_shown)
        m_statusBefore = m_statusLabel->text();
    m_shown = true;
    m_statusLabel->setText(tr("Loading waveform..."));
    m_bar->show();
}

void WaveformLoadingStatus::showProgress(int percent)
{
    if (percent >= 100)
        finish();
    else if (m_shown)
        m_bar->setValue(percent);
}

void WaveformLoadingStatus::drop()
{
    m_shown = false;
    m_bar->hide();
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
