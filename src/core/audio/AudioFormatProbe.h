#pragma once

class QIODevice;
class QString;

// The sample rate, channel count and bit depth that a file's own headers declare, read without
// decoding: WAV/RF64, FLAC, MP3, raw ADTS, Ogg (Vorbis, Opus, FLAC), MP4/M4A and ASF/WMA.
// Recognises the container by its content, not its name. Reads a few kilobytes at most and
// trusts no size field beyond the end of the file or its parent.
class AudioFormatProbe
{
public:
    struct Format
    {
        int sampleRate = 0;
        int channelCount = 0;
        // Of PCM and lossless sources; 0 for lossy ones, which have none.
        int bitsPerSample = 0;

        bool isValid() const { return sampleRate > 0 && channelCount > 0; }
    };

    // Nothing valid when the file cannot be opened or its headers cannot be read.
    static Format probeFile(const QString &path);
    // The device must be open, readable and random-access.
    static Format probe(QIODevice &device);
};
