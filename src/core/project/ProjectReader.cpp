/*
 * Reads and converts a project on a worker thread and delivers the outcome by signal on the
 * object's own thread. read() fetches the text and tries readInSlices(), which keeps memory low;
 * if that declines, readWhole() parses everything as one tree and supplies the error. m_generation
 * marks which start() is current, and results carrying an older number are dropped on arrival.
 * start() and cancel() belong on the object's thread, where the queued calls compare that counter
 * without a lock.
 */
#include "core/project/ProjectReader.h"

#include <algorithm>
#include <utility>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "core/project/ClipArrayScan.h"
#include "core/project/ProjectFile.h"

namespace {

// Each slice costs one parse and one tree, freed before the next is built; 20,000 clips make
// slices of 8192, 8192 and 3616.
constexpr int kClipsPerSlice = 8192;

bool parseArray(const QByteArray &json, QJsonArray *array)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    *array = document.array();
    return true;
}

} // namespace

ProjectReader::ProjectReader(QObject *parent)
    : QObject(parent)
{
    // With one thread, reads run one after another, so a new start() waits for a superseded read
    // to end.
    m_pool.setMaxThreadCount(1);
}

ProjectReader::~ProjectReader()
{
    // The worker posts its results through this object, so it must be over before the object goes.
    // cancel() only drops the results and does not shorten the wait.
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
            // Repeats are dropped here, so that they do not fill the event queue.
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
                // Cleared before the signal, so that a slot may call start() again; clearing it
                // afterwards would hide that new read.
                m_reading = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

void ProjectReader::cancel()
{
    // No finished() follows: a running read goes on to its end, but its number no longer matches.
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
    // Taken before parsing, because readWhole() empties contents.
    result.identity = FileIdentity::of(path, contents);
    report(10);
    if (!readInSlices(contents, &result, report))
        readWhole(contents, &result, report);
    report(100);
    return result;
}

// One JSON tree for the rest and one per slice of clips: the peak stays near the text and the
// clips, where one tree of a million clips takes several times more.
bool ProjectReader::readInSlices(const QByteArray &contents, Result *result,
                                 const std::function<void(int)> &report)
{
    const std::optional<ClipArrayScan> scan = ClipArrayScan::scan(contents, kClipsPerSlice);
    if (!scan)
        return false;
    if (scan->clipCount() > MaxClips) {
        // Returning true with a failure set keeps read() from trying readWhole(); false means only
        // that this way does not suit the text.
        result->failure = Failure::TooManyClips;
        result->clipCount = scan->clipCount();
        return true;
    }
    QJsonObject root;
    // Anything the parser refuses is read again as a whole, for its own error message.
    if (!ProjectFile::parse(scan->withoutClips(contents), &root, nullptr))
        return false;
    // Its clips are empty, as the array was cut from the text; the slices fill them in order.
    ProjectData project = ProjectFile::fromJson(root);
    project.clips.reserve(scan->clipCount());
    for (int i = 0; i < scan->sliceCount(); ++i) {
        QJsonArray clips;
        if (!parseArray(scan->slice(contents, i), &clips))
            return false;
        ProjectFile::appendClips(clips, &project.clips);
        // Goes on from the 10 that read() reported: 3 slices give 40, 70 and 100.
        report(10 + int(qint64(i + 1) * 90 / scan->sliceCount()));
    }
    // Set only once every slice has parsed, so a fallback to readWhole() finds no half-filled
    // project.
    result->project = std::move(project);
    return true;
}

void ProjectReader::readWhole(QByteArray &contents, Result *result,
                              const std::function<void(int)> &report)
{
    // A few objects besides the clips (the top level, the export settings) are allowed for.
    const qint64 objects = countClipObjects(contents);
    // Tested before parsing, so that too many clips are refused before their tree takes up memory.
    if (objects > MaxClips + 8) {
        result->failure = Failure::TooManyClips;
        result->clipCount = objects;
        return;
    }
    QJsonObject root;
    const bool parsed = ProjectFile::parse(contents, &root, &result->error);
    // Frees the caller's text before the clips are built beside the tree.
    contents = QByteArray();
    if (!parsed) {
        result->failure = Failure::Invalid;
        return;
    }
    // Still needed after the first count, which sees only braces: elements that are not objects
    // have none.
    const qint64 clips = ProjectFile::clipCount(root);
    if (clips > MaxClips) {
        result->failure = Failure::TooManyClips;
        result->clipCount = clips;
        return;
    }
    report(50);
    result->project = ProjectFile::fromJson(root, [&report](qint64 done, qint64 total) {
        // 8192 of 10,000 clips gives 50 + 40 = 90.
        report(50 + int(done * 50 / std::max<qint64>(total, 1)));
    });
}

qint64 ProjectReader::countClipObjects(const QByteArray &contents)
{
    // The objects outside strings, less the top level: braces in names do not count.
    qint64 objects = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : contents) {
        if (inString) {
            // An escaped quote does not end the string, while a quote after an escaped backslash
            // does.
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
    // Text without any brace gives 0 rather than -1.
    return std::max<qint64>(objects - 1, 0);
}
