#pragma once

#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include "cli/ExportOptions.h"
#include "cli/ProgressReporter.h"
#include "core/export/ExportResult.h"
#include "core/export/SourceProbe.h"
#include "core/project/Document.h"

class ExportManager;

// "tarnwick-cli export": the window's export checks, then its export runner on every clip of
// the project, with progress on standard error and the written files on standard output.
class ExportCommand : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportCommand)

public:
    explicit ExportCommand(const ExportOptions &options, QObject *parent = nullptr);
    ~ExportCommand() override;

    // The exit status.
    int run();

private slots:
    void onClipExportStarted(int index, const QString &outputFile);
    void onClipExportFinished(int index, const ExportResult &result);
    void onExportFinished(const QList<ExportResult> &results);
    void onExportError(const QString &error);

private:
    bool loadProject();
    bool checkFfmpeg();
    bool prepareOutputDirectory() const;
    void configure(ExportManager &manager) const;
    void stopOnSignal(ExportManager &manager, int signalNumber);
    void showProgress();

    ExportOptions m_options;
    // The project's recording and clips, as the window holds them.
    Document m_document;
    QString m_ffmpeg;
    SourceProbe::Details m_source;
    ProgressReporter m_progress;
    QEventLoop m_loop;
    int m_finished = 0;
    int m_skipped = 0;
    // Clips being written, by index, in clip order.
    QMap<int, QString> m_running;
    // Files this run writes: one per chosen clip, or the one joined file.
    int m_total = 1;
    int m_clipsInFile = 0;
    int m_status = 0;
};
