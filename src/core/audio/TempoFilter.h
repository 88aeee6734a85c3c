#pragma once

#include <vector>

struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

// Changes the speed of interleaved float audio and keeps its pitch (FFmpeg's atempo filter).
class TempoFilter
{
public:
    TempoFilter() = default;
    ~TempoFilter();
    TempoFilter(const TempoFilter &) = delete;
    TempoFilter &operator=(const TempoFilter &) = delete;

    // speed between 0.5 and 2.
    bool open(int sampleRate, int channels, double speed);
    void close();
    bool isOpen() const { return m_graph != nullptr; }
    // Appends what the filter gives back for these frames.
    void process(const float *frames, int count, std::vector<float> &out);
    // The last frames held inside the filter.
    void finish(std::vector<float> &out);

private:
    void drain(std::vector<float> &out);

    AVFilterGraph *m_graph = nullptr;
    AVFilterContext *m_source = nullptr;
    AVFilterContext *m_sink = nullptr;
    AVFrame *m_frame = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    long long m_pts = 0;
};
