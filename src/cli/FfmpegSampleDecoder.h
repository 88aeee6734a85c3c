#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

// Decodes an audio file with the FFmpeg program into the magnitudes of its samples, mixed to
// mono at the rate the window's waveform decoder asks for, read while FFmpeg streams them.
class FfmpegSampleDecoder
{
public:
    static constexpr int SampleRate = 8000;
    // Decoded so far and the whole length, both in ms; the length is 0 while it is unknown.
    using Progress = std::function<void(qint64 decodedMs, qint64 durationMs)>;

    // program: an absolute path, so that nothing in the working directory is run instead.
    explicit FfmpegSampleDecoder(const QString &program);

    bool decode(const QString &path, const Progress &progress = {});

    const QList<float> &magnitudes() const { return m_magnitudes; }
    // The decoded length, exact to the sample.
    qint64 decodedMs() const;
    // FFmpeg's own words when decode() failed.
    QString errorString() const { return m_error; }

private:
    void takeSamples(const QByteArray &bytes);
    void takeLog(const QByteArray &bytes);
    void takeLogLine(const QString &line);
    QString failureText(int exitCode) const;

    QString m_program;
    QList<float> m_magnitudes;
    QByteArray m_partialSample;
    QByteArray m_partialLine;
    QStringList m_problems;
    qint64 m_durationMs = 0;
    QString m_error;
};
