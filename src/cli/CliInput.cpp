/*
 * Loads a project or checks an audio file for the subcommands; a failure prints one message with
 * the path and returns false, which leaves the exit status to the caller.
 */
#include "cli/CliInput.h"

#include <utility>

#include <QFileInfo>
#include <QString>

#include "cli/Console.h"
#include "core/project/ProjectReader.h"

// Writes to *project only on success; after a failure it is as the caller left it.
bool CliInput::readProject(const QString &path, ProjectData *project)
{
    ProjectReader::Result result = ProjectReader::read(path);
    switch (result.failure) {
    case ProjectReader::Failure::CannotRead:
        Console::printError(tr("cannot read project '%1': %2").arg(path, result.error));
        return false;
    case ProjectReader::Failure::Invalid:
        Console::printError(tr("'%1' is not a project file: %2").arg(path, result.error));
        return false;
    case ProjectReader::Failure::TooManyClips:
        Console::printError(tr("'%1' has %2 clips; at most %3 can be read.")
                                .arg(path)
                                .arg(result.clipCount)
                                .arg(ProjectReader::MaxClips));
        return false;
    // The one listed case that goes on past the switch to the move.
    case ProjectReader::Failure::None:
        break;
    }
    *project = std::move(result.project);
    return true;
}

bool CliInput::checkAudioFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        Console::printError(tr("cannot read audio file '%1': no such file.").arg(path));
        return false;
    }
    // Catches a folder, for example, which exists but isn't a file.
    if (!info.isFile() || !info.isReadable()) {
        Console::printError(tr("cannot read audio file '%1': not a readable file.").arg(path));
        return false;
    }
    return true;
}
