#pragma once

#include <QObject>
#include <QString>

class QProgressBar;
class QStatusBar;

// One long job's bar in the status bar. Each job has its own, side by side with the others',
// so that one starting never takes over the bar of one still running.
class StatusJob : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusJob)

public:
    // name: what the bar says it shows, for its tool tip and for assistive technology.
    StatusJob(QStatusBar *statusBar, const QString &objectName, const QString &name);

    // Running, with no measure of how far.
    void showBusy();
    void showProgress(int value, int maximum);
    void hide();
    bool isShown() const;
    QProgressBar *bar() const { return m_bar; }

private:
    QProgressBar *m_bar;
};
