/*
 * Runs samples through an FFmpeg filter graph: abuffer, atempo, aformat, abuffersink. open()
 * builds the graph for one rate, layout and speed, process() pushes a block and collects what is
 * ready, and finish() flushes the rest. A null m_graph marks the filter as closed, and both calls
 * then do nothing. After finish() the graph takes no more input, so a new stream needs open()
 * again.
 */
#include "core/audio/TempoFilter.h"

#include <cstring>
#include <string>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

TempoFilter::~TempoFilter()
{
    close();
}

bool TempoFilter::open(int sampleRate, int channels, double speed)
{
    close();
    m_rate = sampleRate;
    m_channels = channels;
    m_graph = avfilter_graph_alloc();
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    char layoutName[64] = {};
    av_channel_layout_describe(&layout, layoutName, sizeof layoutName);
    av_channel_layout_uninit(&layout);
    // For stereo at 48000 Hz:
    // sample_rate=48000:sample_fmt=flt:time_base=1/48000:channel_layout=stereo. The time base
    // makes one tick one frame, which m_pts relies on.
    const std::string sourceArgs = "sample_rate=" + std::to_string(sampleRate) +
                                   ":sample_fmt=flt:time_base=1/" + std::to_string(sampleRate) +
                                   ":channel_layout=" + layoutName;
    const std::string tempoArgs = "tempo=" + std::to_string(speed);
    AVFilterContext *tempo = nullptr;
    AVFilterContext *format = nullptr;
    // Pins the output to interleaved float in the input's rate and layout, since drain() reads
    // data[0] as just that.
    const std::string formatArgs = "sample_fmts=flt:sample_rates=" + std::to_string(sampleRate) +
                                   ":channel_layouts=" + layoutName;
    bool ok = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("abuffer"), "in",
                                           sourceArgs.c_str(), nullptr, m_graph) >= 0 &&
              avfilter_graph_create_filter(&tempo, avfilter_get_by_name("atempo"), "tempo",
                                           tempoArgs.c_str(), nullptr, m_graph) >= 0 &&
              avfilter_graph_create_filter(&format, avfilter_get_by_name("aformat"), "format",
                                           formatArgs.c_str(), nullptr, m_graph) >= 0 &&
              avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("abuffersink"), "out",
                                           nullptr, nullptr, m_graph) >= 0;
    ok = ok && avfilter_link(m_source, 0, tempo, 0) >= 0 &&
         avfilter_link(tempo, 0, format, 0) >= 0 && avfilter_link(format, 0, m_sink, 0) >= 0 &&
         avfilter_graph_config(m_graph, nullptr) >= 0;
    // The graph owns the filters created so far, so close() frees them together with it.
    if (!ok) {
        close();
        return false;
    }
    m_frame = av_frame_alloc();
    m_pts = 0;
    return true;
}

// Safe to repeat: both free calls accept a null pointer and reset the one they are given. The
// source and sink die with the graph, so their pointers are cleared too.
void TempoFilter::close()
{
    av_frame_free(&m_frame);
    avfilter_graph_free(&m_graph);
    m_source = m_sink = nullptr;
}

void TempoFilter::process(const float *frames, int count, std::vector<float> &out)
{
    if (!m_graph || count <= 0)
        return;
    AVFrame *input = av_frame_alloc();
    input->format = AV_SAMPLE_FMT_FLT;
    input->sample_rate = m_rate;
    av_channel_layout_default(&input->ch_layout, m_channels);
    input->nb_samples = count;
    // Counted in frames since open(): two blocks of 960 get 0 and 960, which is 0 and 20 ms at
    // 48000 Hz.
    input->pts = m_pts;
    m_pts += count;
    if (av_frame_get_buffer(input, 0) >= 0) {
        std::memcpy(input->data[0], frames,
                    std::size_t(count) * std::size_t(m_channels) * sizeof(float));
        if (av_buffersrc_add_frame(m_source, input) < 0)
            close();
    }
    av_frame_free(&input);
    // A refused frame has closed the graph above, and with it the sink that drain() reads.
    if (m_graph)
        drain(out);
}

void TempoFilter::finish(std::vector<float> &out)
{
    if (!m_graph)
        return;
    // A null frame marks the end of the stream and makes atempo give up the samples it still
    // holds.
    if (av_buffersrc_add_frame(m_source, nullptr) >= 0)
        drain(out);
}

// Takes frames until the sink has none ready or reports the end, both negative results. One push
// may yield no frame or several.
void TempoFilter::drain(std::vector<float> &out)
{
    while (av_buffersink_get_frame(m_sink, m_frame) >= 0) {
        const auto *samples = reinterpret_cast<const float *>(m_frame->data[0]);
        out.insert(out.end(), samples,
                   samples + std::size_t(m_frame->nb_samples) * std::size_t(m_channels));
        // m_frame is used again for the next read, so its buffer has to be released first.
        av_frame_unref(m_frame);
    }
}
