#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include "core/export/LoudnessMeasurement.h"

class QProcess;

// Measures stretches of one file with FFmpeg's EBU R128 meter, several FFmpeg processes at once.
// The meter runs far faster than loudnorm's own first pass. Given a target, a stretch is first
// measured with its sample peak only, and again with its true peak where the gain could lift
// that over the ceiling; once most needed it, the next ones get both at once.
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
    // Without a target every stretch is measured with its true peak.
    void setTarget(double targetLufs, double ceilingDbtp);
    bool isRunning() const { return m_active; }
    void start(const QString &program, const QString &inputFile, const QList<Span> &spans);
    void cancel();

    static QStringList arguments(const QString &inputFile, const Span &span, bool truePeak = true);

signals:
    void progress(int measured, int total);
    // One measurement per span, in span order; one that failed is not valid.
    void finished(const QList<LoudnessMeasurement> &measurements);

private:
    struct Task
    {
        int index = 0;
        bool truePeak = true;
    };

    void launchMore();
    Task nextTask();
    void onFinished(QProcess *process);
    // False when the stretch still needs its true peak measured.
    bool accept(const Task &task, const LoudnessMeasurement &measured);

    QString m_program;
    QString m_inputFile;
    QList<Span> m_spans;
    QList<LoudnessMeasurement> m_results;
    QHash<QProcess *, Task> m_running;
    QList<int> m_truePeakQueue;
    QHash<QProcess *, QByteArray> m_output;
    int m_maxParallel = 1;
    bool m_hasTarget = false;
    double m_targetLufs = 0.0;
    double m_ceilingDbtp = 0.0;
    bool m_expectTruePeak = false;
    int m_judged = 0;
    int m_neededTruePeak = 0;
    int m_next = 0;
    int m_done = 0;
    bool m_active = false;
};
