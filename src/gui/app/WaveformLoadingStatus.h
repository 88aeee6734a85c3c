#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;
class StatusJob;

// "Loading waveform..." with a percentage bar in the status bar while the peaks are computed;
// the status text from before comes back when they are done, unless something newer replaced it.
class WaveformLoadingStatus : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WaveformLoadingStatus)

public:
    WaveformLoadingStatus(QStatusBar *statusBar, QLabel *statusLabel);

    void show();
    void showProgress(int percent);
    // Gone without restoring anything: another file or a load error took over.
    void drop();

private:
    void finish();

    QLabel *m_statusLabel;
    StatusJob *m_job;
    QString m_statusBefore;
    bool m_shown = false;
};
