#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "core/project/ProjectData.h"

class QJsonArray;
class QJsonObject;

// Reading and writing project files. GUI-free; the caller shows the messages.
class ProjectFile
{
public:
    // A million clips as the window saves them take about 200 MB; a larger file is refused
    // before it is read. How many clips a file holds is checked apart from this.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    // Times read from a file are clamped to [0, MaxTimeMs]: 1,000 hours is beyond any recording,
    // and any sum, difference or microsecond count of such times still fits in 64 bits.
    static constexpr qint64 MaxTimeMs = qint64(1000) * 3600 * 1000;

    // The indented JSON text of the project, every key written.
    static QByteArray toJson(const ProjectData &data);
    static QJsonObject toObject(const ProjectData &data);

    // Replaces the file atomically: on failure the old file stays as it was.
    static bool save(const QString &path, const ProjectData &data, QString *errorString);

    // Regular files of at most MaxFileSize only.
    static bool readFile(const QString &path, QByteArray *contents, QString *errorString)
    {
        return readFile(path, MaxFileSize, contents, errorString);
    }
    static bool readFile(const QString &path, qint64 maxSize, QByteArray *contents,
                         QString *errorString);
    // A top-level array gives an empty object.
    static bool parse(const QByteArray &contents, QJsonObject *root, QString *errorString);
    // Never fails: wrong types read as 0, false or empty; times are clamped; clips get new ids
    // in file order. Progress is told as clips done of all.
    static ProjectData fromJson(const QJsonObject &root,
                                const std::function<void(qint64, qint64)> &progress = {});
    static qint64 clipCount(const QJsonObject &root);
    // The clips of a "clips" array, or of a slice of one, as fromJson reads them.
    static void appendClips(const QJsonArray &clips, QList<ClipRegion> *to);

    // For the save dialog: ".tarnwick" is added unless the name already ends in a project suffix.
    static QString withProjectSuffix(const QString &fileName);
    // "<folder>/<audio base name>_project.tarnwick", or "<folder>/Untitled.tarnwick".
    static QString suggestedPath(const QString &folder, const QString &audioFile);
};
