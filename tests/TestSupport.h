#pragma once

#include <QString>
#include <QStringList>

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

} // namespace TestSupport
