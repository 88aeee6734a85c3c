#include "core/project/ProjectReader.h"

#include <algorithm>
#include <utility>

#include <QJsonObject>

#include "core/project/ProjectFile.h"

ProjectReader::ProjectReader(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

ProjectReader::~ProjectReader()
{
    cancel();
    m_pool.waitForDone();
}

void ProjectReader::start(const QString &path)
{
    const int generation = ++m_generation;
    m_reading = true;
    m_pool.start([this, path, generation] {
        int reported = -1;
        const auto report = [this, generation, &reported](int percent) {
            if (percent == reported)
                return;
            reported = percent;
            QMetaObject::invokeMethod(
                this,
                [this, generation, percent] {
                    if (generation == m_generation)
                        emit progress(percent);
                },
                Qt::QueuedConnection);
        };
        Result result = read(path, report);
        QMetaObject::invokeMethod(
            this,
            [this, generation, result = std::move(result)] {
                if (generation != m_generation)
                    return;
                m_reading = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

void ProjectReader::cancel()
{
    ++m_generation;
    m_reading = false;
}

ProjectReader::Result ProjectReader::read(const QString &path,
                                          const std::function<void(int)> &progress)
{
    const auto report = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    Result result;
    result.path = path;
    QByteArray contents;
    report(0);
    if (!ProjectFile::readFile(path, &contents, &result.error)) {
        result.failure = Failure::CannotRead;
        return result;
    }
    result.identity = FileIdentity::of(path, contents);
    report(10);
    // A few objects besides the clips (the top level, the export settings) are allowed for.
    const qint64 objects = countClipObjects(contents);
    if (objects > MaxClips + 8) {
        result.failure = Failure::TooManyClips;
        result.clipCount = objects;
        return result;
    }
    QJsonObject root;
    const bool parsed = ProjectFile::parse(contents, &root, &result.error);
    // The text is not needed any more; a large one would only add to the peak.
    contents = QByteArray();
    if (!parsed) {
        result.failure = Failure::Invalid;
        return result;
    }
    const qint64 clips = ProjectFile::clipCount(root);
    if (clips > MaxClips) {
        result.failure = Failure::TooManyClips;
        result.clipCount = clips;
        return result;
    }
    report(50);
    result.project = ProjectFile::fromJson(root, [&report](qint64 done, qint64 total) {
        report(50 + int(done * 50 / std::max<qint64>(total, 1)));
    });
    report(100);
    return result;
}

qint64 ProjectReader::countClipObjects(const QByteArray &contents)
{
    // The objects outside strings, less the top level: braces in names do not count.
    qint64 objects = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : contents) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++objects;
        }
    }
    return std::max<qint64>(objects - 1, 0);
}
