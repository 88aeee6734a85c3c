#pragma once

#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// Finds FFmpeg and checks that it answers "-version", without blocking the caller's thread.
class FfmpegProbe : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FfmpegProbe)

public:
    explicit FfmpegProbe(QObject *parent = nullptr);
    ~FfmpegProbe() override;

    void start(int waitMs = 3000);
    bool isRunning() const { return m_process != nullptr; }

signals:
    // The absolute path of a working FFmpeg, or empty; then `problem` says what is wrong with
    // the one that was tried, and is empty when there was none.
    void finished(const QString &program, const QString &problem);

private:
    void conclude(bool answered, int exitCode = 0);

    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    QString m_program;
    int m_waitMs = 0;
};
