/*
 * Runs FFmpeg to turn an audio file into the absolute values of its mono samples and to learn its
 * length. decode feeds standard output to takeSamples and standard error to takeLog, which cuts it
 * into lines for takeLogLine; both keep an unfinished rest until the next read. When FFmpeg exits
 * with an error code, the collected problem lines become m_error through failureText. State is
 * cleared at the start, so one object can decode again.
 */
#include "cli/FfmpegSampleDecoder.h"

#include <cmath>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

namespace {

constexpr int StartWaitMs = 3000;
constexpr qsizetype SampleBytes = 4;

// Every log line carries its level, so that the length among the stream facts and the
// problems can be told apart without a second run of FFmpeg.
const QStringList kProblemLevels = {QStringLiteral("[error] "), QStringLiteral("[fatal] "),
                                    QStringLiteral("[panic] ")};

} // namespace

FfmpegSampleDecoder::FfmpegSampleDecoder(const QString &program)
    : m_program(program)
{
}

bool FfmpegSampleDecoder::decode(const QString &path, const Progress &progress)
{
    m_magnitudes.clear();
    m_partialSample.clear();
    m_partialLine.clear();
    m_problems.clear();
    m_durationMs = 0;
    m_error.clear();

    // An absolute path, so that no file name can read as an FFmpeg option or protocol.
    const QStringList arguments = {"-nostdin",
                                   "-hide_banner",
                                   "-nostats",
                                   "-loglevel",
                                   "level+info",
                                   "-i",
                                   QFileInfo(path).absoluteFilePath(),
                                   "-ac",
                                   "1",
                                   "-ar",
                                   QString::number(SampleRate),
                                   "-f",
                                   "f32le",
                                   "-"};
    QProcess ffmpeg;
    ffmpeg.start(m_program, arguments, QIODevice::ReadOnly);
    if (!ffmpeg.waitForStarted(StartWaitMs)) {
        m_error = QStringLiteral("FFmpeg did not start: %1").arg(ffmpeg.errorString());
        return false;
    }
    // Waits without a time limit, as a long file may take long. Both pipes are emptied on each
    // pass, so neither log nor samples pile up.
    while (ffmpeg.waitForReadyRead(-1)) {
        takeSamples(ffmpeg.readAllStandardOutput());
        takeLog(ffmpeg.readAllStandardError());
        if (progress)
            progress(decodedMs(), m_durationMs);
    }
    ffmpeg.waitForFinished(-1);
    takeSamples(ffmpeg.readAllStandardOutput());
    // The added line break completes a last line that FFmpeg left open; without it takeLog would
    // hold that text back and failureText would miss it.
    takeLog(ffmpeg.readAllStandardError() + '\n');
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        m_error = ffmpeg.exitStatus() == QProcess::NormalExit ? failureText(ffmpeg.exitCode())
                                                              : QStringLiteral("FFmpeg crashed");
        return false;
    }
    if (m_magnitudes.isEmpty()) {
        m_error = QStringLiteral("no audio samples in the file");
        return false;
    }
    return true;
}

qint64 FfmpegSampleDecoder::decodedMs() const
{
    return qint64(m_magnitudes.size()) * 1000 / SampleRate;
}

void FfmpegSampleDecoder::takeSamples(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Pipe reads end anywhere, also inside a sample.
    const QByteArray data = m_partialSample + bytes;
    const qsizetype count = data.size() / SampleBytes;
    // Reserves room once, when the log has already given the length, with one extra second: 60000
    // ms asks for 61 times SampleRate.
    if (m_durationMs > 0 && m_magnitudes.capacity() == 0)
        m_magnitudes.reserve(qsizetype(m_durationMs * SampleRate / 1000 + SampleRate));
    const char *sample = data.constData();
    for (qsizetype i = 0; i < count; ++i, sample += SampleBytes)
        m_magnitudes.append(std::fabs(qFromLittleEndian<float>(sample)));
    // Ten bytes hold two samples; the other 2 bytes wait here for the next read.
    m_partialSample = data.mid(count * SampleBytes);
}

void FfmpegSampleDecoder::takeLog(const QByteArray &bytes)
{
    m_partialLine += bytes;
    qsizetype lineEnd = 0;
    while ((lineEnd = m_partialLine.indexOf('\n')) >= 0) {
        takeLogLine(QString::fromUtf8(m_partialLine.left(lineEnd)).trimmed());
        m_partialLine.remove(0, lineEnd + 1);
    }
}

void FfmpegSampleDecoder::takeLogLine(const QString &line)
{
    static const QRegularExpression duration(
        QStringLiteral(R"(^\[info\]\s+Duration: (\d+):(\d\d):(\d\d)\.(\d\d))"));
    if (line.isEmpty())
        return;
    // The level may follow a component name in brackets, so it is searched for anywhere and the
    // text before it is dropped.
    for (const QString &level : kProblemLevels) {
        const qsizetype at = line.indexOf(level);
        if (at >= 0) {
            m_problems.append(line.mid(at + level.size()).trimmed());
            return;
        }
    }
    const QRegularExpressionMatch match = duration.match(line);
    // The first length found is kept. The fraction is in hundredths, worth 10 ms each: 01:02:03.45
    // gives 3723 * 1000 + 45 * 10 = 3723450.
    if (match.hasMatch() && m_durationMs == 0) {
        m_durationMs =
            ((match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong()) * 60 +
             match.captured(3).toLongLong()) *
                1000 +
            match.captured(4).toLongLong() * 10;
    }
}

// Joins the problems in log order; the exit code stands in only when FFmpeg logged none.
QString FfmpegSampleDecoder::failureText(int exitCode) const
{
    if (m_problems.isEmpty())
        return QStringLiteral("FFmpeg ended with exit code %1").arg(exitCode);
    return m_problems.join(QStringLiteral("; "));
}
