#include "cli/CliInput.h"

#include <QByteArray>
#include <QFileInfo>
#include <QJsonObject>
#include <QString>

#include "cli/Console.h"
#include "core/project/ProjectFile.h"

bool CliInput::readProject(const QString &path, ProjectData *project)
{
    QByteArray contents;
    QJsonObject root;
    QString error;
    if (!ProjectFile::readFile(path, &contents, &error)) {
        Console::printError(QStringLiteral("cannot read project '%1': %2").arg(path, error));
        return false;
    }
    if (!ProjectFile::parse(contents, &root, &error)) {
        Console::printError(QStringLiteral("'%1' is not a project file: %2").arg(path, error));
        return false;
    }
    *project = ProjectFile::fromJson(root);
    return true;
}

bool CliInput::checkAudioFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        Console::printError(QStringLiteral("cannot read audio file '%1': no such file.").arg(path));
        return false;
    }
    if (!info.isFile() || !info.isReadable()) {
        Console::printError(
            QStringLiteral("cannot read audio file '%1': not a readable file.").arg(path));
        return false;
    }
    return true;
}
