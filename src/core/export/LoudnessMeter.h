#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "core/export/LoudnessMeasurement.h"

class QProcess;

// Measures stretches of one file with FFmpeg's EBU R128 meter (true peaks included), several
// FFmpeg processes at once. The meter runs far faster than loudnorm's own first pass.
class LoudnessMeter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoudnessMeter)

public:
    struct Span
    {
        qint64 startMs = 0;
        qint64 endMs = 0;
    };

    explicit LoudnessMeter(QObject *parent = nullptr);
    ~LoudnessMeter() override;

    void setMaxParallel(int processes);
    bool isRunning() const { return m_active; }
    void start(const QString &program, const QString &inputFile, const QList<Span> &spans);
    void cancel();

    static QStringList arguments(const QString &inputFile, const Span &span);

signals:
    void progress(int measured, int total);
    // One measurement per span, in span order; one that failed is not valid.
    void finished(const QList<LoudnessMeasurement> &measurements);

private:
    void launchMore();
    void onFinished(QProcess *process);

    QString m_program;
    QString m_inputFile;
    QList<Span> m_spans;
    QList<LoudnessMeasurement> m_results;
    QHash<QProcess *, int> m_running;
    QHash<QProcess *, QByteArray> m_output;
    int m_maxParallel = 1;
    int m_next = 0;
    int m_done = 0;
    bool m_active = false;
};
