#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "core/project/FileIdentity.h"
#include "core/project/ProjectData.h"

// Reads a project file on a thread of its own, reporting progress, so that the window answers
// while a large project is read. One read at a time; a new one makes an older result stale.
class ProjectReader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjectReader)

public:
    // More clips than this are refused before they are parsed: at a million the window still
    // opens them in a few seconds; far beyond, a small file of empty clip objects would take
    // gigabytes.
    static constexpr qint64 MaxClips = 1000000;

    enum class Failure { None, CannotRead, Invalid, TooManyClips };

    struct Result
    {
        QString path;
        Failure failure = Failure::None;
        // The reason, as the file check or the parser gives it.
        QString error;
        // For TooManyClips: at least this many clips were found.
        qint64 clipCount = 0;
        ProjectData project;
        FileIdentity identity;
    };

    explicit ProjectReader(QObject *parent = nullptr);
    ~ProjectReader() override;

    void start(const QString &path);
    // The result of a read in flight is dropped.
    void cancel();
    bool isReading() const { return m_reading; }

    // The same work on the calling thread.
    static Result read(const QString &path, const std::function<void(int)> &progress = {});
    // The objects in the file's text below its top level, counted without parsing it: never
    // fewer than the clips it holds.
    static qint64 countClipObjects(const QByteArray &contents);

signals:
    void progress(int percent);
    void finished(const ProjectReader::Result &result);

private:
    static bool readInSlices(const QByteArray &contents, Result *result,
                             const std::function<void(int)> &report);
    static void readWhole(QByteArray &contents, Result *result,
                          const std::function<void(int)> &report);

    QThreadPool m_pool;
    int m_generation = 0;
    bool m_reading = false;
};

Q_DECLARE_METATYPE(ProjectReader::Result)
