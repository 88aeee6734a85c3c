/*
 * Runs ffmpeg and ffprobe as child processes to make, inspect and decode audio, waits on Qt events
 * until a condition holds, and counts child processes through /proc. Audio is made through one
 * ffmpeg runner, and both probes share one ffprobe runner that turns a failure into an empty
 * string. Those helpers block until the program ends, while the two waits keep the calling
 * thread's event loop turning. Private settings directories are put in place during static
 * initialisation.
 */
#include "TestSupport.h"

#include <cstring>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include "gui/playback/AudioEngine.h"
#include "core/clips/ClipRegionStore.h"

namespace {

// A test binary started by hand, outside ctest, must not touch the developer's own settings:
// give it a private home for them before anything reads the environment.
const bool privateTestHome = [] {
    if (qEnvironmentVariableIsSet("TARNWICK_TEST_HOME"))
        return true;
    // The process id in the name keeps test binaries running at the same time out of each other's
    // settings.
    const QString home = QDir::tempPath() + QStringLiteral("/tarnwick-test-home-") +
                         QString::number(QCoreApplication::applicationPid());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = home + QLatin1Char('/') + QString::fromLatin1(variable).toLower();
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
    // Child processes inherit this, so a test binary started from here keeps the same home.
    qputenv("TARNWICK_TEST_HOME", QFile::encodeName(home));
    return true;
}();

} // namespace

namespace TestSupport {

bool runFfmpeg(const QStringList &arguments, QString *errorOutput)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    // Also false when ffmpeg cannot be started; errorOutput is then left untouched.
    if (!process.waitForFinished(120000))
        return false;
    if (errorOutput)
        *errorOutput = QString::fromUtf8(process.readAllStandardError());
    // The exit code means nothing after a crash, so the exit status is checked first.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool makeAudio(const QString &path, const QString &lavfiSource, double seconds,
               const QStringList &extraOutputArguments)
{
    // A lavfi source such as sine has no end of its own, so -t sets the length. ffmpeg applies
    // options to the next file named, hence the extra arguments just before the path.
    return runFfmpeg(QStringList{"-f", "lavfi", "-i", lavfiSource, "-t", QString::number(seconds)} +
                     extraOutputArguments + QStringList{path});
}

// The output format drops section wrappers and keys, leaving the bare value: "mp3" rather than
// "codec_name=mp3".
static QString runProbe(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  QStringList{"-v", "error", "-of", "default=noprint_wrappers=1:nokey=1"} +
                      arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

double probeDuration(const QString &path)
{
    bool ok = false;
    // An empty or non-numeric answer fails the conversion and becomes -1.
    const double seconds = runProbe({"-show_entries", "format=duration", path}).toDouble(&ok);
    return ok ? seconds : -1.0;
}

QString probeStreamField(const QString &path, const QString &field)
{
    return runProbe({"-select_streams", "a:0", "-show_entries", "stream=" + field, path});
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs)
            loop.quit();
    });
    if (!done()) {
        poll.start();
        loop.exec();
    }
    // Asked once more, so a condition met just as the time ran out still counts; done() must bear
    // repeated calls.
    return done();
}

bool waitForEngine(AudioEngine &engine, const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    // The loop is the timer's context, so an early finish also drops the pending timeout.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    // Nothing polls here: a change that comes with none of these signals is noticed only at the
    // timeout.
    QObject::connect(&engine, &AudioEngine::fileLoaded, &loop, check);
    QObject::connect(&engine, &AudioEngine::loadError, &loop, check);
    QObject::connect(&engine, &AudioEngine::waveformReady, &loop, check);
    QObject::connect(&engine, &AudioEngine::waveformProgress, &loop, check);
    QObject::connect(&engine, &AudioEngine::positionChanged, &loop, check);
    QObject::connect(&engine, &AudioEngine::playbackStateChanged, &loop, check);
    QObject::connect(&engine, &AudioEngine::playbackFinished, &loop, check);
    loop.exec();
    return done();
}

QStringList idsOf(const ClipRegionStore &store)
{
    QStringList ids;
    for (const ClipRegion &clip : store)
        ids << clip.id;
    return ids;
}

int childProcesses(const QByteArray &name)
{
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    int count = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/%1/stat").arg(entry));
        // Entries that are not processes, and processes that ended since the listing, fail to open
        // and are passed over.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = file.readAll();
        const qsizetype open = stat.indexOf('(');
        // A command may itself hold spaces and parentheses: in "42 (a) b) S 7" the first "(" and
        // last ")" give "a) b", then state S and parent 7.
        const qsizetype close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // After the command in parentheses: the state, then the parent's pid.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        // Linux cuts this command to 15 characters, so a longer name matches nothing.
        const bool named = name.isEmpty() || stat.mid(open + 1, close - open - 1) == name;
        if (named && fields.size() > 1 && fields.at(1) == self)
            ++count;
    }
    return count;
}

QList<qint16> decodeMono(const QString &path, int sampleRate)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-f", "s16le", "-ac", "1", "-ar",
                            QString::number(sampleRate), "-"});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    // Two bytes make a sample, and the integer division drops an odd last byte: 5 bytes give 2
    // samples.
    QList<qint16> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.constData(), size_t(samples.size()) * 2);
    return samples;
}

} // namespace TestSupport
