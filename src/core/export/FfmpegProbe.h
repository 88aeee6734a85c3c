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
    // The absolute path of a working FFmpeg, or empty.
    void finished(const QString &program);

private:
    void conclude(bool answered);

    QProcess *m_process = nullptr;
    QTimer *m_timer = nullptr;
    QString m_program;
};
