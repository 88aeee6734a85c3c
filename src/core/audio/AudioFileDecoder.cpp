/*
 * Reads packets from a container, decodes one audio stream and resamples it to interleaved floats.
 * Opening sets up demuxer, decoder and resampler, then decodes up to the first frame to learn
 * which timestamp is frame 0, and rewinds. A seek lands somewhat before the target and resets
 * decoder and resampler together; the frames in between are decoded and dropped. Reading
 * alternates between taking frames from the decoder and feeding it packets, and at the end drains
 * first the decoder, then the resampler. A position of -1 means that the next frame's timestamp
 * must tell where decoding stands.
 */
#include "core/audio/AudioFileDecoder.h"

#include <algorithm>
#include <cstdarg>
#include <mutex>

#include <QFileInfo>

#include "core/common/LogCategories.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

// Decoders with a bit reservoir or overlapping blocks need a few frames before the target.
constexpr double kSeekPreRollSeconds = 0.5;

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Gives 0 for a codec without a lossless mode. The raw sample size comes first because samples may
// be stored wider than they are: 24-bit audio in 32-bit samples reports 24 there.
int losslessBits(const AVCodecParameters *parameters)
{
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(parameters->codec_id);
    if (!descriptor || !(descriptor->props & AV_CODEC_PROP_LOSSLESS))
        return 0;
    if (parameters->bits_per_raw_sample > 0)
        return parameters->bits_per_raw_sample;
    return parameters->bits_per_coded_sample;
}

void forwardLibraryLog(void *context, int level, const char *format, va_list arguments)
{
    // A callback of one's own gets messages of every level, so the library's level setting has to
    // be applied here. Higher numbers are more verbose.
    if (level > av_log_get_level())
        return;
    char line[1024] = {};
    int prefix = 1;
    av_log_format_line2(context, level, format, arguments, line, sizeof line, &prefix);
    qCDebug(lcAudio).noquote() << QString::fromUtf8(line).trimmed();
}

// A codec that can be both lossy and lossless counts as lossless and gives 0, as does an unknown
// rate. 127999 bit/s rounds to 128.
int lossyStreamKbps(const AVFormatContext *format, const AVCodecParameters *parameters)
{
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(parameters->codec_id);
    if (!descriptor || !(descriptor->props & AV_CODEC_PROP_LOSSY) ||
        (descriptor->props & AV_CODEC_PROP_LOSSLESS))
        return 0;
    // Opus declares none; the file's average then stands for it.
    const qint64 bitRate = parameters->bit_rate > 0 ? parameters->bit_rate : format->bit_rate;
    return bitRate > 0 ? int(qRound64(double(bitRate) / 1000.0)) : 0;
}

} // namespace

// The libraries write to the terminal by default; their notes belong with the other traces.
void AudioFileDecoder::routeLibraryLog()
{
    // The callback belongs to the whole process, so it is set once however many decoders exist,
    // even when they are created on several threads.
    static std::once_flag routed;
    std::call_once(routed, [] { av_log_set_callback(forwardLibraryLog); });
}

AudioFileDecoder::AudioFileDecoder()
{
    routeLibraryLog();
}

AudioFileDecoder::~AudioFileDecoder()
{
    close();
}

bool AudioFileDecoder::open(const QString &path, QString *error)
{
    close();
    // An absolute path keeps a colon in a relative name from being read as a protocol prefix.
    // FFmpeg expects UTF-8 names.
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    int result = avformat_open_input(&m_format, name.constData(), nullptr, nullptr);
    if (result < 0) {
        if (error)
            *error = errorText(result);
        m_format = nullptr;
        return false;
    }
    result = avformat_find_stream_info(m_format, nullptr);
    const AVCodec *codec = nullptr;
    if (result >= 0)
        result = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (result < 0 || !codec) {
        if (error)
            *error = result < 0 ? errorText(result) : QStringLiteral("no decoder");
        close();
        return false;
    }
    m_stream = result;
    AVStream *stream = m_format->streams[m_stream];
    m_codec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(m_codec, stream->codecpar);
    // The decoder needs the packets' time base to correct timestamps when it trims samples, such
    // as an encoder's delay.
    m_codec->pkt_timebase = stream->time_base;
    m_codec->thread_count = 1;
    result = avcodec_open2(m_codec, codec, nullptr);
    // The rate becomes the denominator of time bases further on, so zero must not get past here.
    if (result < 0 || m_codec->sample_rate <= 0 || m_codec->ch_layout.nb_channels <= 0) {
        if (error)
            *error = result < 0 ? errorText(result) : QStringLiteral("no audio format");
        close();
        return false;
    }
    // The demuxer can then drop the packets of the other streams, such as cover art or video,
    // instead of handing them out.
    for (int i = 0; i < int(m_format->nb_streams); ++i) {
        if (i != m_stream)
            m_format->streams[i]->discard = AVDISCARD_ALL;
    }
    m_sourceRate = m_codec->sample_rate;
    m_sourceChannels = m_codec->ch_layout.nb_channels;
    m_bitsPerSample = losslessBits(stream->codecpar);
    m_lossyBitrateKbps = lossyStreamKbps(m_format, stream->codecpar);
    // Provisional: findOrigin() replaces it with the first decoded frame's own timestamp, if that
    // has one.
    m_startPts = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    // The stream counts in its own time base: 441000 units of 1/44100 s are 10000 ms. The
    // container's duration, in microseconds, is the fallback.
    if (stream->duration > 0)
        m_durationMs = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    else if (m_format->duration > 0)
        m_durationMs = av_rescale(m_format->duration, 1000, AV_TIME_BASE);
    trustFileSize(stream);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    m_position = 0;
    m_target = 0;
    // While the demuxer still stands at the start.
    return setOutput(m_sourceRate, m_sourceChannels) && findOrigin();
}

// An mp3 header counts the frames it was written with; a file cut short holds fewer, and its
// average bit rate (from the same header) tells how many.
void AudioFileDecoder::trustFileSize(const AVStream *stream)
{
    const qint64 bitRate = stream->codecpar->bit_rate;
    if (stream->codecpar->codec_id != AV_CODEC_ID_MP3 || bitRate <= 0 || !m_format->pb)
        return;
    const qint64 bytes = avio_size(m_format->pb);
    if (bytes <= 0)
        return;
    // Bytes times 8 bits times 1000 ms, over bits per second: 4,800,000 bytes at 128000 bit/s last
    // 300000 ms. The second of slack leaves a header's 300500 ms alone, while 400000 ms becomes
    // 300000.
    const qint64 bySizeMs = bytes * 8000 / bitRate;
    if (bySizeMs + 1000 < m_durationMs)
        m_durationMs = bySizeMs;
}

// Decoders that hold back their first frames (WMA) stamp the first sample they give later than
// zero; a plain decode counts it as frame 0, and so do the positions here.
bool AudioFileDecoder::findOrigin()
{
    std::vector<float> first;
    m_target = 0;
    m_position = -1;
    m_originKnown = false;
    // Feeds packets until the decoder gives one frame. If the file ends or decoding fails first,
    // the start time taken from the stream stays in force.
    for (;;) {
        const int result = avcodec_receive_frame(m_codec, m_frame);
        if (result == 0) {
            if (m_frame->best_effort_timestamp != AV_NOPTS_VALUE)
                m_startPts = m_frame->best_effort_timestamp;
            // The frame served for its timestamp alone; the rewind below makes the decoder give it
            // again.
            av_frame_unref(m_frame);
            break;
        }
        if (result != AVERROR(EAGAIN))
            break;
        if (av_read_frame(m_format, m_packet) < 0)
            break;
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
    // Set even when no frame came, so that later seeks don't repeat the search. With target and
    // pre-roll both 0, the seek below goes to the very start.
    m_originKnown = true;
    m_preRoll = 0;
    return seekBeforeTarget();
}

// Works on a half-opened decoder and when called twice: the libraries' free functions accept null
// and clear the pointers they are given. The positions are left as they are, since open() sets
// them anew.
void AudioFileDecoder::close()
{
    swr_free(&m_resampler);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    m_stream = -1;
    m_sourceRate = m_sourceChannels = m_bitsPerSample = m_lossyBitrateKbps = 0;
    m_durationMs = 0;
    m_outRate = m_outChannels = 0;
    m_inputDone = m_finished = m_flushed = false;
    m_originKnown = false;
}

// Needs an open file. A change in mid-file drops the samples the old resampler still held but
// leaves the source position alone.
bool AudioFileDecoder::setOutput(int sampleRate, int channels)
{
    if (!m_codec || sampleRate <= 0 || channels <= 0)
        return false;
    m_outRate = sampleRate;
    m_outChannels = channels;
    return resetResampler();
}

// Builds a new resampler rather than reusing the old one, whose filter would carry samples from
// before a seek into the audio after it.
bool AudioFileDecoder::resetResampler()
{
    swr_free(&m_resampler);
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, m_outChannels);
    AVChannelLayout inLayout;
    // Some files give a channel count without saying which speakers are meant; the usual layout
    // for that count is then assumed, stereo for 2.
    if (av_channel_layout_check(&m_codec->ch_layout) &&
        m_codec->ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_copy(&inLayout, &m_codec->ch_layout);
    else
        av_channel_layout_default(&inLayout, m_codec->ch_layout.nb_channels);
    int result = swr_alloc_set_opts2(&m_resampler, &outLayout, AV_SAMPLE_FMT_FLT, m_outRate,
                                     &inLayout, m_codec->sample_fmt, m_sourceRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (result >= 0)
        result = swr_init(m_resampler);
    m_flushed = false;
    return result >= 0;
}

// Frame numbers are counted from the origin, so that must be known first. Negative frames become
// 0. At 44100 Hz the first try starts 22050 frames before the target.
bool AudioFileDecoder::seek(qint64 frame)
{
    if (!m_format)
        return false;
    if (!m_originKnown && !findOrigin())
        return false;
    m_target = std::max<qint64>(frame, 0);
    m_preRoll = qint64(kSeekPreRollSeconds * m_sourceRate);
    return seekBeforeTarget();
}

bool AudioFileDecoder::seekBeforeTarget()
{
    AVStream *stream = m_format->streams[m_stream];
    // Target 100000 with a pre-roll of 22050 gives 77950; a target within the pre-roll gives 0 and
    // goes to the start.
    const qint64 from = std::max<qint64>(m_target - m_preRoll, 0);
    int result = -1;
    if (from > 0) {
        // Frames are counted from the origin, but the demuxer wants stream timestamps, so the
        // origin's own timestamp is added back. The backward flag asks for a point at or before
        // that time.
        const qint64 timestamp =
            m_startPts + av_rescale_q(from, AVRational{1, m_sourceRate}, stream->time_base);
        result = av_seek_frame(m_format, m_stream, timestamp, AVSEEK_FLAG_BACKWARD);
    }
    // From the very start the frames are counted, as a plain decode counts them.
    if (result < 0) {
        // Reached for the start itself and also when the seek above failed. In the second case
        // everything from frame 0 up to the target is decoded and dropped, which is slow but
        // exact.
        result = avformat_seek_file(m_format, m_stream, INT64_MIN, m_startPts, m_startPts, 0);
        if (result < 0)
            result = av_seek_frame(m_format, m_stream, m_startPts, AVSEEK_FLAG_BACKWARD);
        m_position = 0;
    } else {
        // Where the demuxer landed is known once the first frame is out.
        m_position = -1;
    }
    if (result < 0)
        return false;
    // Drops frames from the old place and also ends the draining state, without which a decoder
    // that had reached the end would take no more packets.
    avcodec_flush_buffers(m_codec);
    resetResampler();
    m_inputDone = m_finished = false;
    return true;
}

qint64 AudioFileDecoder::frameStart(const AVFrame *frame) const
{
    const qint64 pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        return m_position;
    const AVStream *stream = m_format->streams[m_stream];
    // With a time base of 1/1000, an origin of 50 and a timestamp of 1050, the frame starts 1000
    // ms in: 44100 at 44100 Hz.
    return av_rescale_q(pts - m_startPts, stream->time_base, AVRational{1, m_sourceRate});
}

// Returns as soon as a round has appended something, so one call yields a small piece and the
// caller loops. After the last piece, further calls give false until a seek.
bool AudioFileDecoder::decodeInto(std::vector<float> &out, qint64 endFrame)
{
    if (!m_format || m_finished)
        return false;
    bool produced = false;
    while (!produced) {
        if (!receiveFrames(out, endFrame, produced))
            break;
        if (produced)
            return true;
        if (m_inputDone)
            continue;
        const int result = av_read_frame(m_format, m_packet);
        // A read error counts as the end of the file. The null packet makes the decoder hand out
        // the frames it holds back, and after those report its end, which stops the loop.
        if (result < 0) {
            m_inputDone = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
    // Nothing came in this call, so the source is used up or endFrame is passed, and what the
    // resampler holds goes out. If endFrame was reached along with new samples, that happens on
    // the next call.
    if (!produced) {
        m_finished = true;
        flushResampler(out);
        return !out.empty();
    }
    return true;
}

// False once the decoder has nothing more to give, or endFrame was reached.
bool AudioFileDecoder::receiveFrames(std::vector<float> &out, qint64 endFrame, bool &produced)
{
    for (;;) {
        const int result = avcodec_receive_frame(m_codec, m_frame);
        if (result == AVERROR(EAGAIN))
            return true;
        if (result < 0)
            return false;
        // After a seek only the first frame is placed by its timestamp; the following ones are
        // counted on from it, so rounding in coarse timestamps cannot open gaps or overlaps.
        qint64 start = m_position < 0 ? frameStart(m_frame) : m_position;
        // The first frame after a seek tells where the demuxer landed: past the target, the
        // container's index was coarse, and the seek goes further back.
        if (m_position < 0 && start > m_target) {
            av_frame_unref(m_frame);
            // At 44100 Hz the pre-roll grows from 22050 to 132300, then 573300. This comes to an
            // end: once it covers the target, the seek goes to the start, where the position is 0
            // and this check no longer applies.
            m_preRoll = m_preRoll * 4 + m_sourceRate;
            if (!seekBeforeTarget())
                return false;
            continue;
        }
        const qint64 count = m_frame->nb_samples;
        m_position = start + count;
        // For target 100000, a frame of 1152 samples starting at 99500 loses its first 500 and
        // keeps 652; an endFrame of 100100 cuts that to 100. Samples cut off at endFrame are not
        // stored, so reading on from there takes a seek.
        qint64 skip = std::clamp<qint64>(m_target - start, 0, count);
        qint64 keep = count - skip;
        if (endFrame >= 0)
            keep = std::clamp<qint64>(endFrame - (start + skip), 0, keep);
        if (keep > 0) {
            convert(m_frame, skip, keep, out);
            produced = true;
        }
        av_frame_unref(m_frame);
        if (endFrame >= 0 && m_position >= endFrame)
            return false;
    }
}

void AudioFileDecoder::convert(AVFrame *frame, qint64 skip, qint64 keep, std::vector<float> &out)
{
    const int bytesPerSample = av_get_bytes_per_sample(AVSampleFormat(frame->format));
    const bool planar = av_sample_fmt_is_planar(AVSampleFormat(frame->format));
    const int channels = frame->ch_layout.nb_channels;
    const uint8_t *planes[AV_NUM_DATA_POINTERS] = {};
    // Planar audio has one buffer per channel, interleaved a single one holding all. Skipping 500
    // frames of 16-bit stereo moves each planar pointer by 1000 bytes, or the one interleaved
    // pointer by 2000.
    for (int c = 0; c < (planar ? channels : 1) && c < AV_NUM_DATA_POINTERS; ++c)
        planes[c] = frame->extended_data[c] + skip * bytesPerSample * (planar ? 1 : channels);
    // An upper bound that includes samples still held from earlier calls. The vector grows by that
    // much and is then cut to what was made; a failed conversion leaves it at its old length.
    const int room = swr_get_out_samples(m_resampler, int(keep));
    const std::size_t at = out.size();
    out.resize(at + std::size_t(std::max(room, 0)) * std::size_t(m_outChannels));
    auto *target = reinterpret_cast<uint8_t *>(out.data() + at);
    const int made = swr_convert(m_resampler, &target, room, planes, int(keep));
    out.resize(at + std::size_t(std::max(made, 0)) * std::size_t(m_outChannels));
}

// A null input makes the resampler give out the tail its filter still holds, without which the
// last moments would be missing after a rate change. The flag limits this to once per resampler.
void AudioFileDecoder::flushResampler(std::vector<float> &out)
{
    if (m_flushed || !m_resampler)
        return;
    m_flushed = true;
    const int room = swr_get_out_samples(m_resampler, 0);
    if (room <= 0)
        return;
    const std::size_t at = out.size();
    out.resize(at + std::size_t(room) * std::size_t(m_outChannels));
    auto *target = reinterpret_cast<uint8_t *>(out.data() + at);
    const int made = swr_convert(m_resampler, &target, room, nullptr, 0);
    out.resize(at + std::size_t(std::max(made, 0)) * std::size_t(m_outChannels));
}

// Opens the file with a decoder of its own, closed again on return. On failure info stays
// untouched. "a.b.mp3" gives the base name "a.b" and the format "mp3"; the format comes from the
// name, not from the content.
bool AudioFileDecoder::readInfo(const QString &path, AudioInfo &info, QString *error)
{
    AudioFileDecoder decoder;
    if (!decoder.open(path, error))
        return false;
    const QFileInfo file(path);
    info.filePath = path;
    info.fileName = file.fileName();
    info.baseName = file.completeBaseName();
    info.format = file.suffix().toLower();
    info.fileSize = file.size();
    info.durationMs = decoder.durationMs();
    info.sampleRate = decoder.sourceRate();
    info.channelCount = decoder.sourceChannels();
    info.bitsPerSample = decoder.bitsPerSample();
    info.lossyBitrateKbps = decoder.lossyBitrateKbps();
    return true;
}
