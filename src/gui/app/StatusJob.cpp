/*
 * Keeps one progress bar permanently in a status bar and switches it between busy, measured and
 * hidden.
 */
#include "gui/app/StatusJob.h"

#include <QProgressBar>
#include <QStatusBar>

StatusJob::StatusJob(QStatusBar *statusBar, const QString &objectName, const QString &name)
    : QObject(statusBar)
    , m_bar(new QProgressBar(statusBar))
{
    m_bar->setObjectName(objectName);
    m_bar->setFixedWidth(160);
    m_bar->setToolTip(name);
    m_bar->setAccessibleName(name);
    m_bar->hide();
    statusBar->addPermanentWidget(m_bar);
}

void StatusJob::showBusy()
{
    // A range of 0 to 0 makes Qt draw a busy indicator; showProgress() ends that with a real
    // maximum.
    m_bar->setRange(0, 0);
    m_bar->show();
}

void StatusJob::showProgress(int value, int maximum)
{
    m_bar->setRange(0, maximum);
    m_bar->setValue(value);
    m_bar->show();
}

void StatusJob::hide()
{
    m_bar->hide();
}

bool StatusJob::isShown() const
{
    // isVisible() would also be false while the window around the bar is not shown.
    return !m_bar->isHidden();
}
