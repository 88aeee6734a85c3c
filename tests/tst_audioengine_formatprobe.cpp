/*
 * Builds small audio files and malformed byte strings, runs AudioFormatProbe over them and checks
 * both the format it reports and how many bytes it read. Encoded tones must give their exact rate,
 * channels and depth, cut files must give the same format or none, and broken input must give
 * none. The tests write into one temporary directory, and probePath opens each file through a
 * counting QFile, so a correct answer that costs too much reading still fails. The byte helpers
 * assemble RIFF, MP4 and similar headers field by field, so that a malformed row can be wrong in
 * one chosen place.
 */
#include "core/audio/AudioFormatProbe.h"
#include "TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A good file's headers are found within a few kilobytes; more means the probe reads what it
// should skip. Garbage may cost the whole frame sync search (64 kB and one frame), never more.
constexpr qint64 GoodFileBudget = 16 * 1024;
// 80 kB is 81920 bytes, which leaves 16384 beyond the 64 kB search for the frame and the header
// checks of the other formats.
constexpr qint64 SearchBudget = 80 * 1024;

// Counts what the probe takes from the file.
class CountingFile : public QFile
{
public:
    using QFile::QFile;
    qint64 bytesRead = 0;

protected:
    // Seeking does not pass through here, so data that the probe skips by seeking costs nothing,
    // while data it reads and throws away counts in full.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = QFile::readData(data, maxSize);
        // readData returns -1 on error, and clamping that to 0 keeps a failed read from lowering
        // the total.
        bytesRead += std::max<qint64>(count, 0);
        return count;
    }
};

struct Probed
{
    AudioFormatProbe::Format format;
    // Stays -1 when the file could not be opened, as opposed to 0 for an opened file from which
    // nothing was read.
    qint64 bytesRead = -1;
};

Probed probePath(const QString &path)
{
    CountingFile file(path);
    // Unbuffered matters for the count: with QIODevice's own buffer, a request for a few bytes
    // would fetch a whole block and the total would measure the buffer rather than the probe.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Probed();
    const AudioFormatProbe::Format format = AudioFormatProbe::probe(file);
    return Probed{format, file.bytesRead};
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    // Writes the bytes in file order whatever the host's byte order is, so le16(16) is always 10
    // 00 in hex.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray box(const char *type, const QByteArray &payload)
{
    // The size field counts its own 8-byte header: box("free", QByteArray()) says 8, and a payload
    // of 8 bytes gives 16.
    return be32(quint32(8 + payload.size())) + type + payload;
}

// A PCM "fmt " chunk body.
QByteArray waveFormat(quint16 channels, quint32 sampleRate, quint16 bits)
{
    // The fields add up to 16 bytes, the size the callers put in front of a complete chunk. For 2
    // channels at 44100 Hz and 16 bits the byte rate is 176400 and the block size 4. The product
    // is unsigned, so the absurd rate of the 4 GHz row wraps around instead of overflowing a
    // signed int.
    return le16(1) + le16(channels) + le32(sampleRate) + le32(sampleRate * channels * bits / 8) +
           le16(quint16(channels * bits / 8)) + le16(bits);
}

QByteArray riff(const QByteArray &chunks)
{
    // The size covers the "WAVE" tag and the chunks but not the first 8 bytes. A lone fmt chunk
    // takes 8 + 16 = 24 bytes, so the field says 28.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray randomBytes(quint32 seed, int count)
{
    // A fixed seed gives the same bytes on every run, so a failing row can be reproduced.
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

const QByteArray AsfHeaderGuid = QByteArray::fromHex("3026b2758e66cf11a6d900aa0062ce6c");

} // namespace

class AudioFormatProbeTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the tests. A slot ending in _data fills the table for the slot
    // of the same name without the suffix, so the two must be renamed together.
    void initTestCase();

    void probe_readsOwnFormat_ofRealFiles_data();
    void probe_readsOwnFormat_ofRealFiles();
    void probe_ofTruncatedFile_givesTrueFormatOrNothing_data();
    void probe_ofTruncatedFile_givesTrueFormatOrNothing();
    void probe_ofHostileOrRandomBytes_givesNothing_data();
    void probe_ofHostileOrRandomBytes_givesNothing();
    void probeFile_ofMissingFileOrDirectory_givesNothing();

private:
    // Returns the full path of the written file, or an empty string when it could not be opened or
    // written completely. An existing file of that name is replaced.
    QString write(const QString &name, const QByteArray &bytes);

    // Shared by all tests and removed with its contents when the test object is destroyed. File
    // names must therefore differ wherever one file may not overwrite another.
    QTemporaryDir dir;
};

void AudioFormatProbeTest::initTestCase()
{
    QVERIFY(dir.isValid());
}

QString AudioFormatProbeTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    // The local QFile closes and flushes on return, so the caller can probe the complete file at
    // once.
    return path;
}

void AudioFormatProbeTest::probe_readsOwnFormat_ofRealFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    // 0 is expected for the lossy codecs, which store no sample depth.
    QTest::addColumn<int>("bits");

    // Puts the rate and channel options in front of the codec's, so the encoder is asked for the
    // same values the test expects. Values must be streamed in the order of the columns above. The
    // Opus row is written out by hand because its input rate and its expected rate differ.
    const auto row = [](const char *scenario, const QString &name, int sampleRate, int channels,
                        const QStringList &codec, int bits) {
        QTest::newRow(scenario) << name
                                << QStringList{"-ar", QString::number(sampleRate), "-ac",
                                               QString::number(channels)} +
                                       codec
                                << sampleRate << channels << bits;
    };
    const QStringList lame{"-c:a", "libmp3lame"};
    // Each MPEG version gives the rate bits of the frame header another meaning: the same index
    // stands for 44100, 22050 or 11025 Hz. These three rows take one rate from each version.
    row("mp3 MPEG-1 48000 Hz stereo", "a.mp3", 48000, 2, lame, 0);
    row("mp3 MPEG-2 22050 Hz mono", "b.mp3", 22050, 1, lame, 0);
    row("mp3 MPEG-2.5 8000 Hz mono", "c.mp3", 8000, 1, lame, 0);
    row("mp3 without ID3v2 tag", "d.mp3", 44100, 2, lame + QStringList{"-write_id3v2", "0"}, 0);
    // Larger than the sync search: the tag is skipped, not searched through.
    row("mp3 behind a 100 kB ID3v2 tag", "e.mp3", 44100, 2,
        lame + QStringList{"-metadata", "comment=" + QString(100000, 'x')}, 0);
    row("MPEG layer II", "f.mp2", 32000, 1, {"-c:a", "mp2"}, 0);

    row("wav 22050 Hz mono 16 bits", "a.wav", 22050, 1, {"-c:a", "pcm_s16le"}, 16);
    row("wav 48000 Hz stereo 16 bits", "b.wav", 48000, 2, {"-c:a", "pcm_s16le"}, 16);
    row("wav extensible 96000 Hz 24 bits", "c.wav", 96000, 2, {"-c:a", "pcm_s24le"}, 24);
    row("wav extensible 6 channels", "d.wav", 48000, 6, {"-c:a", "pcm_s16le"}, 16);
    row("wav 32-bit float", "e.wav", 44100, 1, {"-c:a", "pcm_f32le"}, 32);
    row("wav 8 bits", "f.wav", 8000, 1, {"-c:a", "pcm_u8"}, 8);
    // RF64 stands in place of the RIFF tag and a ds64 chunk with 64-bit sizes comes before fmt, so
    // the probe has to accept both. The option forces this form on a file that is far too small to
    // need it.
    row("RF64", "g.wav", 44100, 2, {"-c:a", "pcm_s16le", "-rf64", "always"}, 16);

    row("flac 22050 Hz mono 16 bits", "a.flac", 22050, 1, {"-c:a", "flac"}, 16);
    row("flac 48000 Hz stereo 16 bits", "b.flac", 48000, 2, {"-c:a", "flac"}, 16);
    // The encoder receives 24-bit samples in 32-bit containers, so the depth to find is 24, not
    // 32.
    row("flac 96000 Hz 24 bits", "c.flac", 96000, 2, {"-c:a", "flac", "-sample_fmt", "s32"}, 24);

    row("ogg vorbis 22050 Hz mono", "a.ogg", 22050, 1, {"-c:a", "libvorbis"}, 0);
    row("ogg vorbis 48000 Hz stereo", "b.ogg", 48000, 2, {"-c:a", "libvorbis"}, 0);
    row("ogg vorbis 6 channels", "c.ogg", 44100, 6, {"-c:a", "libvorbis"}, 0);
    row("ogg flac", "d.ogg", 44100, 2, {"-c:a", "flac"}, 16);
    // Opus decodes at 48 kHz whatever the input was.
    QTest::newRow("ogg opus from 24000 Hz mono")
        << "e.ogg" << QStringList{"-ar", "24000", "-ac", "1", "-c:a", "libopus"} << 48000 << 1 << 0;

    const QStringList aac{"-c:a", "aac"};
    row("m4a aac 22050 Hz mono", "a.m4a", 22050, 1, aac, 0);
    row("m4a aac 48000 Hz stereo", "b.m4a", 48000, 2, aac, 0);
    // Too fast for the sample entry's 16.16 field; only the decoder config has it.
    row("m4a aac 96000 Hz", "c.m4a", 96000, 2, aac, 0);
    row("m4a aac 6 channels", "d.m4a", 48000, 6, aac, 0);
    row("m4a with the index first", "e.m4a", 44100, 2, aac + QStringList{"-movflags", "+faststart"},
        0);
    row("m4a written as QuickTime", "f.m4a", 44100, 2, aac + QStringList{"-f", "mov"}, 0);
    // Sound description version 2: the old fields hold fixed values, not the format.
    row("m4a written as QuickTime at 96000 Hz", "i.m4a", 96000, 2, aac + QStringList{"-f", "mov"},
        0);
    // Same container as the AAC rows, but a lossless codec, so here the depth must be found as
    // well.
    row("m4a apple lossless 16 bits", "g.m4a", 44100, 2, {"-c:a", "alac"}, 16);
    row("m4a apple lossless 24 bits", "h.m4a", 48000, 1, {"-c:a", "alac", "-sample_fmt", "s32p"},
        24);

    const QStringList adts{"-c:a", "aac", "-f", "adts"};
    row("aac ADTS 22050 Hz mono", "a.aac", 22050, 1, adts, 0);
    row("aac ADTS 48000 Hz stereo", "b.aac", 48000, 2, adts, 0);
    row("aac ADTS 8000 Hz mono", "c.aac", 8000, 1, adts, 0);

    row("wma 22050 Hz mono", "a.wma", 22050, 1, {"-c:a", "wmav2"}, 0);
    row("wma 48000 Hz stereo", "b.wma", 48000, 2, {"-c:a", "wmav2"}, 0);
    row("wma version 1", "c.wma", 44100, 2, {"-c:a", "wmav1"}, 0);
}

void AudioFormatProbeTest::probe_readsOwnFormat_ofRealFiles()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(int, bits);

    const QString path = dir.filePath(name);
    // The source tone is generated at 48000 Hz and the row's -ar option converts it to the rate
    // under test.
    QVERIFY(TestSupport::makeAudio(path, "sine=frequency=440:sample_rate=48000", 1.0, arguments));
    // A separate reading confirms that the encoder made what the row asked for. If these two lines
    // fail, the generated file is at fault and not the probe.
    QCOMPARE(TestSupport::probeStreamField(path, "sample_rate").toInt(), sampleRate);
    QCOMPARE(TestSupport::probeStreamField(path, "channels").toInt(), channels);

    const Probed probed = probePath(path);
    QCOMPARE(probed.format.sampleRate, sampleRate);
    QCOMPARE(probed.format.channelCount, channels);
    QCOMPARE(probed.format.bitsPerSample, bits);
    // One second of 48000 Hz stereo at 16 bits is 192000 bytes of samples, so a probe that read
    // through the audio data would exceed the 16384 allowed here.
    QVERIFY2(probed.bytesRead <= GoodFileBudget, qPrintable(QString::number(probed.bytesRead)));

    // probeFile takes a path instead of an open device and must agree with probe on the same file.
    const AudioFormatProbe::Format byPath = AudioFormatProbe::probeFile(path);
    QCOMPARE(byPath.sampleRate, sampleRate);
    QCOMPARE(byPath.channelCount, channels);
}

void AudioFormatProbeTest::probe_ofTruncatedFile_givesTrueFormatOrNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    // True where the first half of the file must be enough to give the format.
    QTest::addColumn<bool>("knownFromFirstHalf");

    QTest::newRow("mp3") << "t.mp3" << QStringList{"-c:a", "libmp3lame"} << true;
    QTest::newRow("wav") << "t.wav" << QStringList() << true;
    QTest::newRow("flac") << "t.flac" << QStringList() << true;
    QTest::newRow("ogg") << "t.ogg" << QStringList{"-c:a", "libvorbis"} << true;
    // The index follows the media data.
    QTest::newRow("m4a") << "t.m4a" << QStringList{"-c:a", "aac"} << false;
    QTest::newRow("m4a with the index first")
        << "tf.m4a" << QStringList{"-c:a", "aac", "-movflags", "+faststart"} << true;
    QTest::newRow("aac ADTS") << "t.aac" << QStringList{"-c:a", "aac", "-f", "adts"} << true;
    QTest::newRow("wma") << "t.wma" << QStringList{"-c:a", "wmav2"} << true;
}

void AudioFormatProbeTest::probe_ofTruncatedFile_givesTrueFormatOrNothing()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(bool, knownFromFirstHalf);

    const QString path = dir.filePath(name);
    QVERIFY(TestSupport::makeAudio(path, "sine=frequency=440:sample_rate=22050", 1.0,
                                   QStringList{"-ac", "1"} + arguments));
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    // The whole file's result is the reference for every cut. Rate and channels are checked
    // against known values first, while the depth is only required to stay the same.
    const AudioFormatProbe::Format full = probePath(path).format;
    QCOMPARE(full.sampleRate, 22050);
    QCOMPARE(full.channelCount, 1);

    const qsizetype half = whole.size() / 2;
    // The short lengths end inside tags, headers and tables. From half the file on, a row marked
    // as known must yield its format, while shorter cuts may yield nothing.
    for (qsizetype length :
         {qsizetype(1), qsizetype(4), qsizetype(10), qsizetype(11), qsizetype(27), qsizetype(40),
          qsizetype(100), qsizetype(1000), qsizetype(4100), half, whole.size() - 1}) {
        // Each length overwrites the previous cut of the same row.
        const QString cut = write("cut-" + name, whole.left(length));
        QVERIFY(!cut.isEmpty());
        const Probed probed = probePath(cut);
        // The loop runs within one data row, so the message has to say which length failed.
        const QString context = QStringLiteral("cut at %1 of %2 bytes: %3 Hz, %4 channels")
                                    .arg(length)
                                    .arg(whole.size())
                                    .arg(probed.format.sampleRate)
                                    .arg(probed.format.channelCount);
        if (probed.format.isValid()) {
            // A format read from incomplete fields is worse than none, so a valid result must
            // match the whole file in all three values.
            QVERIFY2(probed.format.sampleRate == full.sampleRate &&
                         probed.format.channelCount == full.channelCount &&
                         probed.format.bitsPerSample == full.bitsPerSample,
                     qPrintable(context));
        } else {
            QVERIFY2(length < half || !knownFromFirstHalf, qPrintable(context));
        }
        // The looser limit applies because a cut can remove the header and leave the probe
        // searching.
        QVERIFY2(probed.bytesRead <= SearchBudget, qPrintable(context));
    }
}

void AudioFormatProbeTest::probe_ofHostileOrRandomBytes_givesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QByteArray();
    // 200000 bytes are well over the search budget, so reading to the end of the file would fail
    // the row.
    QTest::newRow("random bytes") << randomBytes(1, 200000);
    QTest::newRow("other random bytes") << randomBytes(2, 200000);
    // The word RIFF occurs inside the text but not at its start, where the tag belongs.
    QTest::newRow("text") << QByteArray("This is a shopping list, not a RIFF file.\n");

    // The tag size has 7 bits per byte, so four times 7f is 268435455, far past the end of the
    // file. The explicit length of 10 is needed because the literal contains zero bytes, at which
    // QByteArray would otherwise stop.
    QTest::newRow("ID3v2 tag claiming 256 MB")
        << QByteArray("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10) + randomBytes(3, 100000);
    QTest::newRow("one MP3 frame header and no second one")
        << QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(2000, '\0');

    // The 8 bytes hold the tag, channels and rate but end before the depth, so a plausible rate
    // and channel count must still be refused.
    QTest::newRow("RIFF whose fmt chunk is 8 bytes long")
        << riff("fmt " + le32(8) + waveFormat(2, 44100, 16).left(8));
    // The fmt chunk starts at offset 20. In 32-bit arithmetic, 20 plus 0xFFFFFFFF plus the padding
    // byte for an odd size wraps to exactly 20, so a wrapping probe would find a valid format
    // there.
    QTest::newRow("RIFF chunk claiming 4 GB before fmt")
        << riff("LIST" + le32(0xFFFFFFFF) + "fmt " + le32(16) + waveFormat(2, 44100, 16));
    QTest::newRow("WAV with no channels") << riff("fmt " + le32(16) + waveFormat(0, 44100, 16));
    QTest::newRow("WAV at 4 GHz") << riff("fmt " + le32(16) + waveFormat(2, 0xFFFFFFFF, 16));
    // A valid fmt chunk waits behind 800000 bytes of empty chunks. At 8 bytes per header the
    // budget covers 10240 of them, so the walk has to give up early.
    QTest::newRow("RIFF of 100000 tiny chunks")
        << riff(QByteArray("junk\0\0\0\0", 8).repeated(100000) + "fmt " + le32(16) +
                waveFormat(2, 44100, 16));

    // STREAMINFO is 34 bytes long. The 40 bytes that follow would satisfy a read of that size, so
    // the stated length itself must be checked.
    QTest::newRow("fLaC with a 4-byte STREAMINFO")
        << QByteArray("fLaC\x00\x00\x00\x04", 8) + QByteArray(40, '\x55');
    // The length 0x22 is the right 34, but the block type is 4 and STREAMINFO has to come first.
    QTest::newRow("fLaC starting with a comment block")
        << QByteArray("fLaC\x04\x00\x00\x22", 8) + QByteArray(34, '\x55');

    // The count at offset 26 promises 255 segment sizes and only 10 follow.
    QTest::newRow("Ogg page cut in its segment table")
        << QByteArray("OggS\x00\x02", 6) + QByteArray(20, '\0') + QByteArray(1, '\xff') +
               QByteArray(10, '\xff');
    // The payload is a Vorbis header start with 2 channels at 44100 Hz, and its 30 bytes match the
    // segment size. Only the flag for the first page of a stream is missing.
    QTest::newRow("Ogg page that begins no stream")
        << QByteArray("OggS\x00\x00", 6) + QByteArray(20, '\0') + QByteArray("\x01\x1e", 2) +
               QByteArray("\x01vorbis\0\0\0\0\x02\x44\xac\0\0", 16) + QByteArray(14, '\0');

    const QByteArray ftyp = box("ftyp", QByteArray("M4A \0\0\0\0", 8));
    // A size below the 8-byte header would move the walk to a place inside the box it has just
    // read.
    QTest::newRow("MP4 box of 3 bytes") << ftyp + be32(3) + "moov" + QByteArray(100, '\0');
    // Size 1 means that a 64-bit size follows. This one is the largest qint64, so adding the box's
    // offset of 16 to it would overflow.
    QTest::newRow("MP4 box of 2^63 bytes")
        << ftyp + be32(1) + "free" + QByteArray("\x7f\xff\xff\xff\xff\xff\xff\xff", 8) +
               box("moov", QByteArray());
    // The track claims 100000 bytes while its parent holds 16, so a child's size must be checked
    // against the box around it.
    QTest::newRow("MP4 track larger than its moov")
        << ftyp + box("moov", be32(100000) + "trak" + box("mdia", QByteArray()));
    QTest::newRow("MP4 of 100000 empty boxes")
        << ftyp + box("free", QByteArray()).repeated(100000) + box("moov", QByteArray());
    // The nesting is complete down to stsd, whose 8 zero bytes state that no entries follow.
    QTest::newRow("MP4 sound track with an empty sample description")
        << ftyp + box("moov",
                      box("trak",
                          box("mdia",
                              box("hdlr", QByteArray(8, '\0') + "soun" + QByteArray(12, '\0')) +
                                  box("minf", box("stbl", box("stsd", QByteArray(8, '\0')))))));

    // Advancing by an object size of 0 would stay on the same spot forever.
    QTest::newRow("ASF header with an object of size 0")
        << AsfHeaderGuid + QByteArray("\x00\x10\x00\x00\x00\x00\x00\x00", 8) + QByteArray(6, '\0') +
               QByteArray(4096, '\0');
    // The object claims 256 bytes, but the file ends right after its 24-byte header.
    QTest::newRow("ASF header cut after its first object header")
        << AsfHeaderGuid + QByteArray("\x00\x10\x00\x00\x00\x00\x00\x00", 8) + QByteArray(6, '\0') +
               QByteArray::fromHex("9107dcb7b7a9cf118ee600c00c205365") +
               QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
}

void AudioFormatProbeTest::probe_ofHostileOrRandomBytes_givesNothing()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("hostile.bin", bytes);
    // The empty row passes this too: writing 0 bytes equals its size of 0, so write still returns
    // the path.
    QVERIFY(!path.isEmpty());

    const Probed probed = probePath(path);
    QVERIFY2(!probed.format.isValid(), qPrintable(QStringLiteral("%1 Hz, %2 channels")
                                                      .arg(probed.format.sampleRate)
                                                      .arg(probed.format.channelCount)));
    QVERIFY2(probed.bytesRead <= SearchBudget, qPrintable(QString::number(probed.bytesRead)));
}

void AudioFormatProbeTest::probeFile_ofMissingFileOrDirectory_givesNothing()
{
    QVERIFY(!AudioFormatProbe::probeFile(dir.filePath("no-such-file.wav")).isValid());
    QVERIFY(!AudioFormatProbe::probeFile(dir.path()).isValid());
}

// Needs no display, as the macro creates a QCoreApplication. The .moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AudioFormatProbeTest)
#include "tst_audioengine_formatprobe.moc"
