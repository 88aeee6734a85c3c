#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

#include "core/audio/AudioInfo.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

// One audio file decoded with FFmpeg's libraries into interleaved float frames of a chosen rate
// and channel count. Positions count the source's own frames from its first decoded sample, as a
// plain decode of the whole file does; seeks land on the exact frame.
class AudioFileDecoder
{
public:
    AudioFileDecoder();
    ~AudioFileDecoder();
    AudioFileDecoder(const AudioFileDecoder &) = delete;
    AudioFileDecoder &operator=(const AudioFileDecoder &) = delete;

    bool open(const QString &path, QString *error = nullptr);
    void close();
    bool isOpen() const { return m_format != nullptr; }

    // What the container and codec declare; durationMs 0 when unknown.
    int sourceRate() const { return m_sourceRate; }
    int sourceChannels() const { return m_sourceChannels; }
    int bitsPerSample() const { return m_bitsPerSample; }
    // Of a lossy stream only: what the stream declares, else the file's average.
    int lossyBitrateKbps() const { return m_lossyBitrateKbps; }
    qint64 durationMs() const { return m_durationMs; }

    // The format decodeInto() delivers.
    bool setOutput(int sampleRate, int channels);
    int outputRate() const { return m_outRate; }
    int outputChannels() const { return m_outChannels; }

    // The next decodeInto() starts at this source frame.
    bool seek(qint64 frame);
    // Appends the next decoded frames, at most up to source frame endFrame (-1: the end of the
    // file). False once nothing is left.
    bool decodeInto(std::vector<float> &out, qint64 endFrame = -1);
    // The source frame the next decoded frame has.
    qint64 position() const { return m_position; }

    // Sends the libraries' messages to the audio trace instead of the terminal.
    static void routeLibraryLog();
    // What is known of the file without decoding it: its names and size, and its stream's.
    static bool readInfo(const QString &path, AudioInfo &info, QString *error = nullptr);

private:
    bool resetResampler();
    bool seekBeforeTarget();
    bool findOrigin();
    void trustFileSize(const AVStream *stream);
    bool receiveFrames(std::vector<float> &out, qint64 endFrame, bool &produced);
    void convert(AVFrame *frame, qint64 skip, qint64 keep, std::vector<float> &out);
    void flushResampler(std::vector<float> &out);
    qint64 frameStart(const AVFrame *frame) const;

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    SwrContext *m_resampler = nullptr;
    AVPacket *m_packet = nullptr;
    AVFrame *m_frame = nullptr;
    int m_stream = -1;
    int m_sourceRate = 0;
    int m_sourceChannels = 0;
    int m_bitsPerSample = 0;
    int m_lossyBitrateKbps = 0;
    qint64 m_durationMs = 0;
    qint64 m_startPts = 0;
    int m_outRate = 0;
    int m_outChannels = 0;
    qint64 m_position = 0;
    // Frames before this one are decoded only to reach it.
    qint64 m_target = 0;
    qint64 m_preRoll = 0;
    bool m_inputDone = false;
    bool m_finished = false;
    bool m_flushed = false;
    bool m_originKnown = false;
};
