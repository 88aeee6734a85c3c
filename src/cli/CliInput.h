#pragma once

#include <QCoreApplication>

struct ProjectData;
class QString;

// Reading what the subcommands are given, each failure printed to stderr naming the file.
class CliInput
{
    Q_DECLARE_TR_FUNCTIONS(CliInput)

public:
    static bool readProject(const QString &path, ProjectData *project);
    static bool checkAudioFile(const QString &path);
};
