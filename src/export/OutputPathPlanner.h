#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Chooses the output paths of one export: a name that is taken on disk, or by an earlier clip
// of the same export, gets the first free "_k" suffix.
class OutputPathPlanner
{
public:
    OutputPathPlanner(const QString &directory, const QString &format);

    QString claim(const QString &name);

private:
    QString pathFor(const QString &name) const;
    bool isTaken(const QString &path) const;
    static QString key(const QString &path);

    QString m_directory;
    QString m_format;
    QSet<QString> m_claimed;
    QHash<QString, int> m_nextSuffix;
};
