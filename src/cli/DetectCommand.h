#pragma once

#include <QString>

#include "cli/DetectOptions.h"

class ClipRegionStore;
class FfmpegSampleDecoder;

// "tarnwick-cli detect": decodes the file, reduces it to a fine loudness level and cuts it at
// the silences with the window's Auto-Detect edit.
class DetectCommand
{
public:
    explicit DetectCommand(const DetectOptions &options);

    // The exit status.
    int run();

private:
    bool checkProjectPath() const;
    QString projectPath() const;
    bool decode(FfmpegSampleDecoder &decoder) const;
    static QString findDecoderProgram();
    static void printTable(const ClipRegionStore &clips);
    bool saveProject(const ClipRegionStore &clips) const;

    DetectOptions m_options;
};
