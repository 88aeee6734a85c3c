#pragma once

#include <QList>
#include <QString>

#include "DetectOptions.h"
#include "SilenceDetector.h"

// "tarnwick-cli detect": decodes the file, reduces it to the window's loudness list and cuts it
// at the silences as the window's Auto-Detect does.
class DetectCommand
{
public:
    explicit DetectCommand(const DetectOptions &options);

    // The exit status.
    int run();

private:
    bool checkAudioFile() const;
    bool checkProjectPath() const;
    QString projectPath() const;
    static QString findDecoderProgram();
    static void printTable(const QList<SilenceDetector::Span> &clips);
    bool saveProject(const QList<SilenceDetector::Span> &clips) const;

    DetectOptions m_options;
};
