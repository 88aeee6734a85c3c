#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class AudioEngine;
class ClipRegionStore;

// Helpers shared by the tests: real audio made at test time with the ffmpeg program.
namespace TestSupport {

// Runs ffmpeg with the given arguments (after "-hide_banner -loglevel error -y");
// returns true when it exited with code 0.
bool runFfmpeg(const QStringList &arguments, QString *errorOutput = nullptr);

// Writes `seconds` of a lavfi source (e.g. "sine=frequency=440") to `path`, encoded by the
// codec that ffmpeg picks for the suffix, plus any extra output arguments.
bool makeAudio(const QString &path, const QString &lavfiSource, double seconds,
               const QStringList &extraOutputArguments = QStringList());

// Duration in seconds reported by ffprobe for the file, or -1.
double probeDuration(const QString &path);

// One stream field (e.g. "codec_name", "channels") of the first audio stream, via ffprobe.
QString probeStreamField(const QString &path, const QString &field);

// Spins the event loop until done() holds or the time is up; no sleeping, so the player's and
// decoder's reports keep flowing (QTRY_* sleeps between its polls). Returns done().
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000);

// The same, checking done() whenever the engine reports something.
bool waitForEngine(AudioEngine &engine, const std::function<bool()> &done, int timeoutMs);

// Children of this process from /proc, running or not yet reaped; only those whose command is
// `name` unless it is empty.
int childProcesses(const QByteArray &name = QByteArray());

// The file decoded by ffmpeg to 16-bit mono at the given rate; empty when ffmpeg fails.
QList<qint16> decodeMono(const QString &path, int sampleRate);

// The clips' ids in store order.
QStringList idsOf(const ClipRegionStore &store);

} // namespace TestSupport
