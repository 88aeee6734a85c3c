#pragma once

#include <QString>

// Moves a finished file into place inside its folder. Never replaces what is at the target,
// and never follows a link there, so nothing outside the folder is written.
class OutputFileCommit
{
public:
    static bool moveIntoPlace(const QString &from, const QString &to, QString *errorString);
    // The same, taking the place of what is at the target at once; a link there is replaced
    // itself, not followed.
    static bool replaceInPlace(const QString &from, const QString &to, QString *errorString);
};
