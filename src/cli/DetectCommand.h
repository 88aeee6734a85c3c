#pragma once

#include <QCoreApplication>
#include <QString>

#include "cli/DetectOptions.h"

class ClipRegionStore;
struct WaveformPeaks;

// "tarnwick-cli detect": reads the file as the window does, decodes it with the window's
// waveform loader in the same parallel segments, and cuts it at the silences of the same
// loudness tracks, held in a Document, with the window's Auto-Detect edit.
class DetectCommand
{
    Q_DECLARE_TR_FUNCTIONS(DetectCommand)

public:
    explicit DetectCommand(const DetectOptions &options);

    // The exit status.
    int run();

private:
    bool checkProjectPath() const;
    QString projectPath() const;
    bool decode(const QString &program, qint64 durationMs, WaveformPeaks *peaks) const;
    qint64 probeDurationMs() const;
    static QString findDecoderProgram();
    static void printClips(const ClipRegionStore &clips, const QString &format);
    static void printTable(const ClipRegionStore &clips);
    bool saveProject(const ClipRegionStore &clips) const;

    DetectOptions m_options;
};
