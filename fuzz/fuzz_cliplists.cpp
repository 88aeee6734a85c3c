#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "core/interchange/ClipListFile.h"

namespace {

// The first byte picks the reader, the second the audio file's length (0: unknown).
constexpr ClipListFormat kFormats[] = {ClipListFormat::LabelTrack, ClipListFormat::CueSheet,
                                       ClipListFormat::Csv, ClipListFormat::Chapters,
                                       ClipListFormat::AudioChapters};
constexpr qint64 DurationStepMs = 7000;

void checkEntries(const ClipListReadResult &result, qint64 durationMs)
{
    if (!result.ok && !result.entries.isEmpty())
        std::abort();
    for (const ClipListEntry &entry : result.entries) {
        if (entry.startMs < 0 || entry.endMs <= entry.startMs)
            std::abort();
        if (durationMs > 0 && entry.endMs > durationMs)
            std::abort();
    }
}

} // namespace

// Feeds arbitrary bytes to the clip list readers. Besides crashes and sanitizer reports it
// checks that every clip read lies inside the file and that what was read writes out as a file
// that reads back cleanly and writes out the same again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const ClipListFormat format = kFormats[data[0] % std::size(kFormats)];
    const qint64 durationMs = (data[1] % 32) * DurationStepMs;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data) + 2,
                                                     static_cast<qsizetype>(size - 2));
    const ClipListReadResult result = ClipListFile::parse(bytes, format, durationMs);
    checkEntries(result, durationMs);
    if (!result.ok || format == ClipListFormat::AudioChapters)
        return 0;
    // A CUE sheet keeps no end for its last track: without a length it cannot come back.
    if (format == ClipListFormat::CueSheet && durationMs <= 0)
        return 0;

    QByteArray written;
    // A CUE sheet may refuse what it cannot hold; that is no fault.
    if (!ClipListFile::render(result.entries, format, QStringLiteral("a.wav"), &written, nullptr))
        return 0;
    const ClipListReadResult reread = ClipListFile::parse(written, format, durationMs);
    checkEntries(reread, durationMs);
    if (!reread.ok || reread.refusedLines > 0 || reread.entries.size() != result.entries.size())
        std::abort();
    QByteArray rewritten;
    if (!ClipListFile::render(reread.entries, format, QStringLiteral("a.wav"), &rewritten,
                              nullptr) ||
        rewritten != written)
        std::abort();
    return 0;
}
