#pragma once

#include <QCoreApplication>
#include <QString>

#include "cli/ClipsOptions.h"

class ClipModel;
struct ClipListReadResult;

// "tarnwick-cli clips": a project's clips out to a clip list, or a clip list into a project,
// through the window's own import edit.
class ClipsCommand
{
    Q_DECLARE_TR_FUNCTIONS(ClipsCommand)

public:
    explicit ClipsCommand(const ClipsOptions &options);

    // The exit status.
    int run();

private:
    int writeList();
    int readList();
    bool loadProject(ClipModel *model, QString *audioFile) const;
    bool checkOutputPath(const QString &path) const;
    // The audio's length through ffprobe; -1 after a reported failure.
    qint64 probeDurationMs() const;
    // "--from -": the list piped in, its format found from its content.
    ClipListReadResult readStandardInput(qint64 durationMs) const;
    void reportRead(const ClipListReadResult &result) const;
    bool saveProject(const ClipModel &model) const;

    ClipsOptions m_options;
};
