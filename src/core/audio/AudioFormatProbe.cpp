#include "core/audio/AudioFormatProbe.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>

#include "core/common/RegularFile.h"

namespace {

using Format = AudioFormatProbe::Format;

// No single read is larger; headers are a few dozen bytes.
constexpr qint64 MaxRead = 64 * 1024;
// Boxes, chunks, objects or pages looked at on one level, and ID3v2 tags in a row.
constexpr int MaxSiblings = 1024;
constexpr int MaxTags = 8;
// How far past the tags a frame sync is searched for, in steps.
constexpr qint64 SyncSearchLimit = 64 * 1024;
constexpr qint64 SyncSearchStep = 4096;
// The successor of a frame must be in reach: ADTS frame lengths have 13 bits.
constexpr qint64 MaxFrameLength = 8191;
constexpr qint64 MaxSampleRate = 1000000;
constexpr qint64 MaxChannels = 255;
// Opus always decodes at 48 kHz; its header's rate is only the encoder's input.
constexpr int OpusSampleRate = 48000;

constexpr quint32 WaveFormatPcm = 0x0001;
constexpr quint32 WaveFormatFloat = 0x0003;
constexpr quint32 WaveFormatExtensible = 0xFFFE;

// MPEG-4 sampling frequency index (ADTS and AudioSpecificConfig).
constexpr int AacSampleRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};
// MPEG-4 channel configuration 1-7; 0 and the rest are described elsewhere.
constexpr int AacChannels[] = {0, 1, 2, 3, 4, 5, 6, 8};

// Bit rates in kbit/s by bit-rate index: MPEG-1 layers I, II, III, then MPEG-2/2.5 I, II and III.
constexpr int MpegBitRates[5][15] = {
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
};
constexpr int MpegSampleRates[] = {44100, 48000, 32000};

const QByteArray AsfHeaderObject = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");
const QByteArray AsfStreamProperties = QByteArray::fromHex("9107dcb7b7a9cf118ee600c00c205365");
const QByteArray AsfAudioMedia = QByteArray::fromHex("409e69f84d5bcf11a8fd00805f5c442b");

// MP4 sample entries that carry PCM or lossless audio, whose sample size is real.
const QList<QByteArray> Mp4LosslessEntries = {"alac", "lpcm", "sowt", "twos",
                                              "in24", "in32", "fl32", "fl64"};

// Reads past the end of the device come back short, never from elsewhere.
QByteArray readAt(QIODevice &device, qint64 offset, qint64 count)
{
    const qint64 size = device.size();
    if (offset < 0 || count <= 0 || offset >= size || !device.seek(offset))
        return QByteArray();
    return device.read(std::min({count, size - offset, MaxRead}));
}

// Bounds-checked field access: whatever lies outside the block reads as 0.
bool has(const QByteArray &bytes, qint64 offset, qint64 count)
{
    return offset >= 0 && count >= 0 && offset <= bytes.size() - count;
}

quint32 u8(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 1) ? quint8(bytes.at(offset)) : 0;
}

quint32 be16(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 2) ? u8(bytes, offset) << 8 | u8(bytes, offset + 1) : 0;
}

quint32 be24(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 3) ? u8(bytes, offset) << 16 | be16(bytes, offset + 1) : 0;
}

quint32 be32(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 4) ? be16(bytes, offset) << 16 | be16(bytes, offset + 2) : 0;
}

quint64 be64(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 8) ? quint64(be32(bytes, offset)) << 32 | be32(bytes, offset + 4) : 0;
}

quint32 le16(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 2) ? u8(bytes, offset) | u8(bytes, offset + 1) << 8 : 0;
}

quint32 le32(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 4) ? le16(bytes, offset) | le16(bytes, offset + 2) << 16 : 0;
}

quint64 le64(const QByteArray &bytes, qint64 offset)
{
    return has(bytes, offset, 8) ? le32(bytes, offset) | quint64(le32(bytes, offset + 4)) << 32 : 0;
}

bool matches(const QByteArray &bytes, qint64 offset, const QByteArray &expected)
{
    return has(bytes, offset, expected.size()) &&
           std::memcmp(bytes.constData() + offset, expected.constData(), expected.size()) == 0;
}

// Only plausible values count; anything else is a header that was misread.
Format checked(qint64 sampleRate, qint64 channels, qint64 bits)
{
    if (sampleRate < 1 || sampleRate > MaxSampleRate || channels < 1 || channels > MaxChannels)
        return Format();
    return Format{int(sampleRate), int(channels), bits >= 1 && bits <= 64 ? int(bits) : 0};
}

// WAVEFORMAT, WAVEFORMATEX or WAVEFORMATEXTENSIBLE (WAV and ASF).
Format waveFormat(const QByteArray &data)
{
    if (!has(data, 0, 16))
        return Format();
    quint32 tag = le16(data, 0);
    // The sub-format GUID begins with the real format tag.
    if (tag == WaveFormatExtensible && has(data, 24, 2))
        tag = le16(data, 24);
    const bool pcm = tag == WaveFormatPcm || tag == WaveFormatFloat;
    return checked(le32(data, 4), le16(data, 2), pcm ? le16(data, 14) : 0);
}

Format probeWave(QIODevice &device)
{
    qint64 offset = 12;
    for (int i = 0; i < MaxSiblings; ++i) {
        const QByteArray header = readAt(device, offset, 8);
        if (!has(header, 0, 8))
            return Format();
        const quint32 size = le32(header, 4);
        if (matches(header, 0, "fmt "))
            return waveFormat(readAt(device, offset + 8, std::min<qint64>(size, 40)));
        // Chunks are padded to even sizes.
        offset += 8 + qint64(size) + (size & 1);
    }
    return Format();
}

// The body of a FLAC STREAMINFO block at offset.
Format streamInfo(const QByteArray &bytes, qint64 offset)
{
    if (!has(bytes, offset, 18))
        return Format();
    const quint32 packed = u8(bytes, offset + 12);
    const quint32 sampleRate =
        u8(bytes, offset + 10) << 12 | u8(bytes, offset + 11) << 4 | packed >> 4;
    const quint32 channels = (packed >> 1 & 0x7) + 1;
    const quint32 bits = ((packed & 0x1) << 4 | u8(bytes, offset + 13) >> 4) + 1;
    return checked(sampleRate, channels, bits);
}

Format probeFlac(QIODevice &device, qint64 offset)
{
    const QByteArray head = readAt(device, offset, 8 + 34);
    // STREAMINFO is always the first metadata block.
    if (!matches(head, 0, "fLaC") || (u8(head, 4) & 0x7F) != 0 || be24(head, 5) < 34)
        return Format();
    return streamInfo(head, 8);
}

Format oggIdentification(const QByteArray &packet)
{
    if (u8(packet, 0) == 0x01 && matches(packet, 1, "vorbis"))
        return checked(le32(packet, 12), u8(packet, 11), 0);
    if (matches(packet, 0, "OpusHead"))
        return checked(OpusSampleRate, u8(packet, 9), 0);
    if (u8(packet, 0) == 0x7F && matches(packet, 1, "FLAC") && matches(packet, 9, "fLaC"))
        return streamInfo(packet, 17);
    return Format();
}

// Every logical stream starts with a page of its own holding its identification header.
Format probeOgg(QIODevice &device)
{
    constexpr quint32 FirstPageOfStream = 0x02;
    qint64 offset = 0;
    for (int page = 0; page < MaxSiblings; ++page) {
        const QByteArray header = readAt(device, offset, 27 + 255);
        if (!matches(header, 0, "OggS") || !(u8(header, 5) & FirstPageOfStream))
            return Format();
        const int segments = int(u8(header, 26));
        if (!has(header, 27, segments))
            return Format();
        qint64 bodySize = 0;
        qint64 firstPacketSize = -1;
        for (int s = 0; s < segments; ++s) {
            const quint32 lacing = u8(header, 27 + s);
            bodySize += lacing;
            if (lacing < 255 && firstPacketSize < 0)
                firstPacketSize = bodySize;
        }
        const qint64 bodyStart = offset + 27 + segments;
        const Format format = oggIdentification(
            readAt(device, bodyStart,
                   std::min<qint64>(firstPacketSize < 0 ? bodySize : firstPacketSize, 64)));
        if (format.isValid())
            return format;
        offset = bodyStart + bodySize;
    }
    return Format();
}

using BoxVisitor = std::function<bool(const QByteArray &type, qint64 start, qint64 end)>;

// Calls visit with each box's type and payload range in [from, to) until it returns true.
bool forEachBox(QIODevice &device, qint64 from, qint64 to, const BoxVisitor &visit)
{
    qint64 offset = from;
    for (int i = 0; i < MaxSiblings && offset + 8 <= to; ++i) {
        const QByteArray header = readAt(device, offset, 16);
        if (!has(header, 0, 8))
            return false;
        quint64 size = be32(header, 0);
        qint64 headerSize = 8;
        if (size == 1) {
            size = be64(header, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(to - offset); // up to the end
        }
        if (size < quint64(headerSize))
            return false;
        // A box cut short by the end of a truncated file still holds what is there.
        const qint64 end = size > quint64(to - offset) ? to : offset + qint64(size);
        if (visit(header.mid(4, 4), offset + headerSize, end))
            return true;
        offset = end;
    }
    return false;
}

// Narrows [from, to) to the payload of its first box of the type.
bool enterBox(QIODevice &device, qint64 &from, qint64 &to, const QByteArray &type)
{
    return forEachBox(device, from, to, [&](const QByteArray &found, qint64 start, qint64 end) {
        if (found != type)
            return false;
        from = start;
        to = end;
        return true;
    });
}

// Expandable descriptor length (ISO 14496-1): 7 bits a byte, at most 4 bytes.
bool enterDescriptor(const QByteArray &bytes, qint64 &offset, quint32 tag, qint64 &length)
{
    if (u8(bytes, offset) != tag || !has(bytes, offset, 1))
        return false;
    ++offset;
    length = 0;
    for (int i = 0; i < 4 && has(bytes, offset, 1); ++i) {
        const quint32 byte = u8(bytes, offset++);
        length = length << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// AudioSpecificConfig: object type, sampling frequency and channel configuration.
Format audioSpecificConfig(const QByteArray &bytes, qint64 offset, qint64 length)
{
    quint64 bits = 0;
    for (qint64 i = 0; i < 8; ++i)
        bits = bits << 8 | (i < length ? u8(bytes, offset + i) : 0);
    int used = 0;
    const auto take = [&](int count) {
        used += count;
        return quint32(bits >> (64 - used) & ((quint64(1) << count) - 1));
    };
    if (take(5) == 31)
        take(6);
    const quint32 frequencyIndex = take(4);
    qint64 sampleRate = 0;
    if (frequencyIndex == 15)
        sampleRate = take(24);
    else if (frequencyIndex < std::size(AacSampleRates))
        sampleRate = AacSampleRates[frequencyIndex];
    const quint32 configuration = take(4);
    const int channels = configuration < std::size(AacChannels) ? AacChannels[configuration] : 0;
    return Format{int(sampleRate), channels, 0};
}

// The esds payload: ES descriptor, decoder config, decoder specific info (AAC only).
Format esdsFormat(const QByteArray &esds)
{
    qint64 offset = 4; // version and flags
    qint64 length = 0;
    if (!enterDescriptor(esds, offset, 0x03, length))
        return Format();
    const quint32 flags = u8(esds, offset + 2);
    offset += 3;
    if (flags & 0x80)
        offset += 2;
    if (flags & 0x40)
        offset += 1 + u8(esds, offset);
    if (flags & 0x20)
        offset += 2;
    if (!enterDescriptor(esds, offset, 0x04, length))
        return Format();
    const quint32 objectType = u8(esds, offset);
    const bool aac = objectType == 0x40 || (objectType >= 0x66 && objectType <= 0x68);
    offset += 13;
    if (!aac || !enterDescriptor(esds, offset, 0x05, length) || length < 2)
        return Format();
    return audioSpecificConfig(esds, offset, length);
}

// Looks for esds among the entry's boxes and inside QuickTime's 'wave' box.
Format findEsds(QIODevice &device, qint64 from, qint64 to, int depth = 0)
{
    Format format;
    forEachBox(device, from, to, [&](const QByteArray &type, qint64 start, qint64 end) {
        if (type == "esds")
            format = esdsFormat(readAt(device, start, std::min<qint64>(end - start, 256)));
        else if (type == "wave" && depth == 0)
            format = findEsds(device, start, end, depth + 1);
        return format.sampleRate > 0 || format.channelCount > 0;
    });
    return format;
}

// The first entry of an audio track's stsd; AAC's own config beats the entry's fixed fields.
Format audioSampleEntry(QIODevice &device, qint64 from, qint64 to)
{
    Format format;
    forEachBox(device, from, to, [&](const QByteArray &type, qint64 start, qint64 end) {
        const QByteArray entry = readAt(device, start, std::min<qint64>(end - start, 64));
        // SampleEntry (8 bytes), version, revision, vendor, then the sound description.
        const quint32 version = be16(entry, 8);
        qint64 sampleRate = be32(entry, 24) >> 16;
        qint64 channels = be16(entry, 16);
        qint64 bits = be16(entry, 18);
        qint64 boxesAt = 28;
        if (version == 1) {
            boxesAt = 44;
        } else if (version == 2) {
            const quint64 rateBits = be64(entry, 32);
            double rate = 0;
            std::memcpy(&rate, &rateBits, sizeof rate);
            sampleRate = rate >= 1 && rate <= double(MaxSampleRate) ? qint64(rate) : 0;
            channels = be32(entry, 40);
            bits = be32(entry, 48);
            boxesAt = 64;
        }
        const Format aac = findEsds(device, start + boxesAt, end);
        format = checked(aac.sampleRate > 0 ? aac.sampleRate : sampleRate,
                         aac.channelCount > 0 ? aac.channelCount : channels,
                         Mp4LosslessEntries.contains(type) ? bits : 0);
        return true;
    });
    return format;
}

Format soundTrack(QIODevice &device, qint64 from, qint64 to)
{
    if (!enterBox(device, from, to, "mdia"))
        return Format();
    qint64 handlerFrom = from;
    qint64 handlerTo = to;
    // hdlr: version and flags, pre_defined, then the handler type.
    if (!enterBox(device, handlerFrom, handlerTo, "hdlr") ||
        !matches(readAt(device, handlerFrom + 8, 4), 0, "soun"))
        return Format();
    if (!enterBox(device, from, to, "minf") || !enterBox(device, from, to, "stbl") ||
        !enterBox(device, from, to, "stsd"))
        return Format();
    // stsd: version and flags, entry count, entries.
    return audioSampleEntry(device, from + 8, to);
}

// The moov box may follow the media data; only box headers are read on the way.
Format probeMp4(QIODevice &device)
{
    qint64 from = 0;
    qint64 to = device.size();
    if (!enterBox(device, from, to, "moov"))
        return Format();
    Format format;
    forEachBox(device, from, to, [&](const QByteArray &type, qint64 start, qint64 end) {
        if (type == "trak")
            format = soundTrack(device, start, end);
        return format.isValid();
    });
    return format;
}

// The header object lists the stream properties objects; the first audio one is used.
Format probeAsf(QIODevice &device)
{
    const QByteArray header = readAt(device, 0, 30);
    const qint64 headerEnd = qint64(std::min<quint64>(le64(header, 16), quint64(device.size())));
    qint64 offset = 30;
    for (int i = 0; i < MaxSiblings && offset + 24 <= headerEnd; ++i) {
        const QByteArray object = readAt(device, offset, 24 + 54);
        const quint64 size = le64(object, 16);
        if (size < 24 || size > quint64(headerEnd - offset))
            return Format();
        // After the object header: stream type and error correction GUIDs, time offset,
        // type-specific and error correction lengths, flags, reserved; then WAVEFORMATEX.
        if (matches(object, 0, AsfStreamProperties) && matches(object, 24, AsfAudioMedia)) {
            const qint64 formatSize = std::min<qint64>(le32(object, 64), 40);
            return waveFormat(readAt(device, offset + 78, formatSize));
        }
        offset += qint64(size);
    }
    return Format();
}

struct Frame
{
    qint64 length = 0;
    // Equal for frames of one stream: sync, version and layer bits.
    quint32 stream = 0;
    Format format;
};

Frame mpegAudioFrame(const QByteArray &bytes, qint64 offset)
{
    const quint32 b1 = u8(bytes, offset + 1);
    const quint32 b2 = u8(bytes, offset + 2);
    const quint32 b3 = u8(bytes, offset + 3);
    const quint32 version = b1 >> 3 & 0x3; // 0: 2.5, 1: reserved, 2: MPEG-2, 3: MPEG-1
    const quint32 layer = 4 - (b1 >> 1 & 0x3);
    const quint32 bitRateIndex = b2 >> 4;
    const quint32 rateIndex = b2 >> 2 & 0x3;
    if (!has(bytes, offset, 4) || version == 1 || layer == 4 || bitRateIndex == 0 ||
        bitRateIndex == 15 || rateIndex == 3 || (b3 & 0x3) == 2)
        return Frame();
    const bool mpeg1 = version == 3;
    const int table = mpeg1 ? int(layer) - 1 : (layer == 1 ? 3 : 4);
    const qint64 bitRate = qint64(MpegBitRates[table][bitRateIndex]) * 1000;
    const qint64 sampleRate = MpegSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const qint64 padding = b2 >> 1 & 0x1;
    qint64 length = 0;
    if (layer == 1)
        length = (12 * bitRate / sampleRate + padding) * 4;
    else if (layer == 3 && !mpeg1)
        length = 72 * bitRate / sampleRate + padding;
    else
        length = 144 * bitRate / sampleRate + padding;
    const int channels = (b3 >> 6) == 3 ? 1 : 2;
    return Frame{length, b1 & 0xFE, checked(sampleRate, channels, 0)};
}

Frame adtsFrame(const QByteArray &bytes, qint64 offset)
{
    const quint32 b2 = u8(bytes, offset + 2);
    const quint32 b3 = u8(bytes, offset + 3);
    const quint32 frequencyIndex = b2 >> 2 & 0xF;
    const quint32 configuration = (b2 & 0x1) << 2 | b3 >> 6;
    const qint64 length =
        qint64(b3 & 0x3) << 11 | u8(bytes, offset + 4) << 3 | u8(bytes, offset + 5) >> 5;
    if (!has(bytes, offset, 7) || frequencyIndex >= std::size(AacSampleRates) ||
        configuration == 0 || length < 7)
        return Frame();
    return Frame{length, 0x100 | (u8(bytes, offset + 1) & 0xFE),
                 checked(AacSampleRates[frequencyIndex], AacChannels[configuration], 0)};
}

Frame frameAt(const QByteArray &bytes, qint64 offset)
{
    if (u8(bytes, offset) != 0xFF)
        return Frame();
    const quint32 b1 = u8(bytes, offset + 1);
    if ((b1 & 0xF6) == 0xF0)
        return adtsFrame(bytes, offset);
    if ((b1 & 0xE0) == 0xE0)
        return mpegAudioFrame(bytes, offset);
    return Frame();
}

// A frame header counts only when the next frame starts right where its length says.
Format probeFrames(QIODevice &device, qint64 from)
{
    // The window slides on by whole steps and keeps one frame's reach, so each byte is read once.
    qint64 windowStart = from;
    QByteArray window = readAt(device, windowStart, SyncSearchStep + MaxFrameLength + 8);
    while (windowStart < from + SyncSearchLimit) {
        const qint64 candidates = std::min<qint64>(SyncSearchStep, window.size());
        for (qint64 offset = 0; offset < candidates; ++offset) {
            const Frame frame = frameAt(window, offset);
            if (!frame.format.isValid())
                continue;
            const Frame next = frameAt(window, offset + frame.length);
            if (next.format.isValid() && next.stream == frame.stream &&
                next.format.sampleRate == frame.format.sampleRate &&
                next.format.channelCount == frame.format.channelCount)
                return frame.format;
        }
        if (window.size() <= SyncSearchStep)
            break;
        window.remove(0, SyncSearchStep);
        windowStart += SyncSearchStep;
        window += readAt(device, windowStart + window.size(), SyncSearchStep);
    }
    return Format();
}

// ID3v2 tags (even several) may precede MP3, ADTS and FLAC data; they are skipped, not read.
qint64 skipId3Tags(QIODevice &device)
{
    constexpr quint32 FooterPresent = 0x10;
    qint64 offset = 0;
    for (int i = 0; i < MaxTags; ++i) {
        const QByteArray tag = readAt(device, offset, 10);
        const quint32 sizeBytes = u8(tag, 6) | u8(tag, 7) | u8(tag, 8) | u8(tag, 9);
        if (!matches(tag, 0, "ID3") || !has(tag, 0, 10) || (sizeBytes & 0x80))
            break;
        const qint64 size =
            qint64(u8(tag, 6)) << 21 | u8(tag, 7) << 14 | u8(tag, 8) << 7 | u8(tag, 9);
        offset += 10 + size + ((u8(tag, 5) & FooterPresent) ? 10 : 0);
    }
    return offset;
}

} // namespace

AudioFormatProbe::Format AudioFormatProbe::probeFile(const QString &path)
{
    if (!RegularFile::check(path, nullptr))
        return Format();
    QFile file(path);
    // Unbuffered: the few header bytes are all that is read, not a buffer's worth each time.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Format();
    return probe(file);
}

AudioFormatProbe::Format AudioFormatProbe::probe(QIODevice &device)
{
    if (!device.isReadable() || device.isSequential())
        return Format();
    const QByteArray head = readAt(device, 0, 16);
    if ((matches(head, 0, "RIFF") || matches(head, 0, "RF64")) && matches(head, 8, "WAVE"))
        return probeWave(device);
    if (matches(head, 0, "OggS"))
        return probeOgg(device);
    if (matches(head, 4, "ftyp"))
        return probeMp4(device);
    if (matches(head, 0, AsfHeaderObject))
        return probeAsf(device);
    const qint64 audioStart = skipId3Tags(device);
    if (matches(readAt(device, audioStart, 4), 0, "fLaC"))
        return probeFlac(device, audioStart);
    return probeFrames(device, audioStart);
}
