#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Chooses the output paths of one export: a name that is taken on disk (a link counts, even a
// dangling one), or by an earlier clip of the same export, gets the first free "_k" suffix.
// Names are shortened so that the whole file name, suffixes included, fits the file system.
class OutputPathPlanner
{
public:
    OutputPathPlanner(const QString &directory, const QString &format);

    // Empty when the name would not make a file directly in the folder. With keepBoth false a
    // file on disk does not move the name on (only earlier clips of this export do), and
    // onDisk says whether one is there.
    QString claim(const QString &name, bool keepBoth = true, bool *onDisk = nullptr);

    static bool isOccupied(const QString &path);
    // The longest file name, in bytes of the encoded name, that file systems take.
    static constexpr int MaxFileNameBytes = 255;

private:
    QString pathFor(const QString &name, int suffix) const;
    bool isDirectlyInside(const QString &path) const;
    bool isTaken(const QString &path, bool countDisk = true) const;
    static QString key(const QString &path);

    QString m_directory;
    QString m_format;
    QSet<QString> m_claimed;
    QHash<QString, int> m_nextSuffix;
};
