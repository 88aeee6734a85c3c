#pragma once

// Steers which GStreamer decoders Qt Multimedia picks for mp3 and AAC. GStreamer prefers its
// FFmpeg-based ones, which bring about a hundred shared libraries (some 30 MB resident) into
// the process just to play a file; the libmpg123 and libfaad decoders play the same files for
// a fraction of that.
class DecoderPreference
{
public:
    // Takes effect only before Qt Multimedia first starts GStreamer. qtDecodesWaveforms: Qt's
    // decoder reads whole files for the waveform (no FFmpeg program), where libfaad would take
    // twice as long as FFmpeg's AAC decoder; otherwise Qt only plays and probes a few seconds.
    static void apply(bool qtDecodesWaveforms);
};
