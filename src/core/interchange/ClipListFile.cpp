/*
 * Reads clip lists of several formats into one ClipListReadResult and turns entries back into file
 * bytes. read() accepts only regular files, sends names with an audio suffix straight to
 * AudioChapterReader, and otherwise loads the bytes, detects their format and gives them to
 * parse(), which calls the matching format class. Both routes end in fitToDuration(), which sorts
 * the clips and trims them to a known audio length. For output, render() builds the bytes in
 * memory before write() hands them to AtomicFile.
 */
#include "core/interchange/ClipListFile.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <QString>

#include "core/common/AtomicFile.h"
#include "core/interchange/AudioChapterReader.h"
#include "core/interchange/ChapterMetadataFormat.h"
#include "core/interchange/ClipListText.h"
#include "core/interchange/CsvClipFormat.h"
#include "core/interchange/CueSheetFormat.h"
#include "core/interchange/LabelTrackFormat.h"

namespace {

// Enough of the start of a file to find its first lines.
constexpr qsizetype DetectBytes = 4096;

const QStringList &audioSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("mp3"),  QStringLiteral("m4a"),  QStringLiteral("m4b"),
        QStringLiteral("mp4"),  QStringLiteral("mkv"),  QStringLiteral("mka"),
        QStringLiteral("webm"), QStringLiteral("ogg"),  QStringLiteral("oga"),
        QStringLiteral("opus"), QStringLiteral("flac"), QStringLiteral("wav")};
    return suffixes;
}

// An MP4 file begins with a four-byte box size, so "ftyp" is looked for at offset 4. An MP3
// without an ID3 tag matches nothing here and is known by its suffix alone.
bool looksLikeAudio(const QByteArray &bytes)
{
    return bytes.startsWith("ID3") || bytes.startsWith("OggS") || bytes.startsWith("fLaC") ||
           bytes.startsWith("RIFF") || bytes.startsWith("\x1A\x45\xDF\xA3") ||
           bytes.mid(4, 4) == "ftyp";
}

// The result points into the caller's text, which must outlive it. A null view means that all
// lines were blank.
QStringView firstContentLine(QStringView text)
{
    while (!text.isEmpty()) {
        qsizetype end = 0;
        while (end < text.size() && text.at(end) != QLatin1Char('\n') &&
               text.at(end) != QLatin1Char('\r'))
            ++end;
        const QStringView line = text.left(end);
        if (!line.trimmed().isEmpty())
            return line;
        // Steps over one break character: of "\r\n" the "\n" is left, reads as an empty line and
        // is skipped. std::min stops at the end when the last line has no break.
        text = text.mid(std::min(end + 1, text.size()));
    }
    return QStringView();
}

// The order of the tests matters, as free text can satisfy a later one: a label line with the
// times 0.5 and 2.0 and the title "start, end" would pass for a CSV header if that test came
// first.
std::optional<ClipListFormat> formatFromText(const QString &text)
{
    if (text.startsWith(QLatin1String(";FFMETADATA")))
        return ClipListFormat::Chapters;
    const QStringView line = firstContentLine(text);
    const QStringView trimmed = line.trimmed();
    static const QStringList cueCommands = {
        QStringLiteral("REM"),        QStringLiteral("FILE"),      QStringLiteral("TRACK"),
        QStringLiteral("TITLE"),      QStringLiteral("PERFORMER"), QStringLiteral("CATALOG"),
        QStringLiteral("SONGWRITER"), QStringLiteral("CDTEXTFILE")};
    // Without a space the whole line is the command. The complete first word is compared, in any
    // case: "title x" matches, "TITLES x" does not.
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    if (cueCommands.contains((space < 0 ? trimmed : trimmed.left(space)).toString().toUpper()))
        return ClipListFormat::CueSheet;
    if (line.startsWith(QLatin1Char('\\')) ||
        (!line.isEmpty() && (line.front().isDigit() || line.front() == QLatin1Char('.')) &&
         line.contains(QLatin1Char('\t'))))
        return ClipListFormat::LabelTrack;
    const QString header = trimmed.toString().toLower();
    if ((header.contains(QLatin1Char(',')) || header.contains(QLatin1Char(';'))) &&
        header.contains(QLatin1String("start")) && header.contains(QLatin1String("end")))
        return ClipListFormat::Csv;
    return std::nullopt;
}

// Audio suffixes need their own test because formats() lists the writable formats only. A name
// without a suffix gives nothing.
std::optional<ClipListFormat> formatFromSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (audioSuffixes().contains(suffix))
        return ClipListFormat::AudioChapters;
    if (suffix == QLatin1String("txt"))
        return ClipListFormat::LabelTrack;
    for (const ClipListFormatInfo &info : ClipListFile::formats()) {
        if (info.suffixes.contains(suffix))
            return info.format;
    }
    return std::nullopt;
}

// Fills only the plural's %1; a %2 stays in the text for the caller, as summary() needs for
// refused lines.
QString oneOrMany(int count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

void setError(QString *errorString, const QString &text)
{
    if (errorString)
        *errorString = text;
}

} // namespace

ClipListReadResult ClipListFile::read(const QString &path, qint64 durationMs)
{
    ClipListReadResult result;
    // Must come before anything opens the path: opening a pipe that has no writer can block.
    const QString refusal = checkRegularFile(path);
    if (!refusal.isEmpty()) {
        result.fail(refusal);
        return result;
    }
    // Decided by name before readLimited(), where an audio file larger than MaxFileBytes would be
    // refused.
    if (formatFromSuffix(path) == ClipListFormat::AudioChapters) {
        result = AudioChapterReader::read(path);
        fitToDuration(result, durationMs);
        return result;
    }
    QByteArray bytes;
    QString error;
    if (!readLimited(path, &bytes, &error)) {
        result.fail(error);
        return result;
    }
    const std::optional<ClipListFormat> format = detectFormat(bytes, path);
    if (!format) {
        result.fail(tr("%1 is not a clip list: it is no label track, CUE sheet, CSV file or "
                       "FFmpeg chapters file.")
                        .arg(QFileInfo(path).fileName()));
        return result;
    }
    // Reached when the content is audio under another suffix, such as an Ogg file named list.txt.
    // The reader gets the path, not the loaded bytes, but the file has already had to pass the
    // MaxFileBytes limit.
    if (*format == ClipListFormat::AudioChapters) {
        result = AudioChapterReader::read(path);
        fitToDuration(result, durationMs);
        return result;
    }
    return parse(bytes, *format, durationMs);
}

ClipListReadResult ClipListFile::parse(const QByteArray &bytes, ClipListFormat format,
                                       qint64 durationMs)
{
    ClipListReadResult result;
    const QString text = ClipListText::decode(bytes);
    // Tested after decoding, since UTF-16 text has zero bytes within ordinary characters. No
    // parser has run yet, so the format is set here; the result would otherwise keep its
    // LabelTrack default.
    if (ClipListText::looksBinary(text)) {
        result.format = format;
        result.fail(tr("This is not a text file."));
        return result;
    }
    // The CUE and chapters parsers need the duration because their last entry may have no end of
    // its own and then runs to the end of the audio.
    switch (format) {
    case ClipListFormat::LabelTrack:
        result = LabelTrackFormat::parse(text);
        break;
    case ClipListFormat::CueSheet:
        result = CueSheetFormat::parse(text, durationMs);
        break;
    case ClipListFormat::Csv:
        result = CsvClipFormat::parse(text);
        break;
    case ClipListFormat::Chapters:
        result = ChapterMetadataFormat::parse(text, durationMs);
        break;
    // Takes the bytes as the probe's output, not as an audio file; read() calls
    // AudioChapterReader::read() for audio and does not come here.
    case ClipListFormat::AudioChapters:
        result = AudioChapterReader::parseProbeOutput(bytes);
        break;
    }
    fitToDuration(result, durationMs);
    return result;
}

// Content outranks the suffix: a CUE sheet saved as list.csv is still read as a CUE sheet.
std::optional<ClipListFormat> ClipListFile::detectFormat(const QByteArray &bytes,
                                                         const QString &fileName)
{
    if (looksLikeAudio(bytes))
        return ClipListFormat::AudioChapters;
    // The cut at DetectBytes can split a multi-byte character and make decode() fall back to
    // Latin-1. The keywords looked for are ASCII, so they read the same either way.
    if (const auto format = formatFromText(ClipListText::decode(bytes.left(DetectBytes))))
        return format;
    return formatFromSuffix(fileName);
}

bool ClipListFile::render(const QList<ClipListEntry> &entries, ClipListFormat format,
                          const QString &audioFileName, QByteArray *bytes, QString *errorString,
                          const QHash<QString, QString> &audioTags)
{
    // Sorting a copy leaves the caller's list in its own order. The sort is stable, so clips with
    // equal starts stay in the order given.
    QList<ClipListEntry> sorted = entries;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ClipListEntry &a, const ClipListEntry &b) { return a.startMs < b.startMs; });
    switch (format) {
    case ClipListFormat::LabelTrack:
        *bytes = LabelTrackFormat::write(sorted);
        return true;
    case ClipListFormat::CueSheet:
        // The only writer here that reports failure, so its result is passed on. A tag missing
        // from audioTags arrives as an empty string.
        return CueSheetFormat::write(sorted, audioFileName, bytes, errorString,
                                     audioTags.value(QStringLiteral("title")),
                                     audioTags.value(QStringLiteral("artist")));
    case ClipListFormat::Csv:
        *bytes = CsvClipFormat::write(sorted);
        return true;
    case ClipListFormat::Chapters:
        *bytes = ChapterMetadataFormat::write(sorted);
        return true;
    case ClipListFormat::AudioChapters:
        break;
    }
    setError(errorString, tr("Chapters are written as an FFmpeg chapters file, not into the "
                             "audio file."));
    return false;
}

bool ClipListFile::write(const QString &path, const QList<ClipListEntry> &entries,
                         ClipListFormat format, const QString &audioFileName, QString *errorString,
                         const QHash<QString, QString> &audioTags)
{
    QByteArray bytes;
    if (!render(entries, format, audioFileName, &bytes, errorString, audioTags))
        return false;
    return AtomicFile::write(path, bytes, errorString);
}

// The rows' order is the order of the filters, and a row's first suffix is the one withSuffix()
// appends. AudioChapters has no row, so formatInfo() finds nothing for it. The list is built anew
// at each call, so tr() uses the translation installed at that time.
QList<ClipListFormatInfo> ClipListFile::formats()
{
    return {
        {ClipListFormat::LabelTrack,
         QStringLiteral("labels"),
         tr("Label track"),
         {QStringLiteral("txt")}},
        {ClipListFormat::CueSheet, QStringLiteral("cue"), tr("CUE sheet"), {QStringLiteral("cue")}},
        {ClipListFormat::Csv, QStringLiteral("csv"), tr("CSV"), {QStringLiteral("csv")}},
        {ClipListFormat::Chapters,
         QStringLiteral("chapters"),
         tr("FFmpeg chapters"),
         {QStringLiteral("ffmetadata"), QStringLiteral("ffmeta")}},
    };
}

std::optional<ClipListFormatInfo> ClipListFile::formatInfo(ClipListFormat format)
{
    for (const ClipListFormatInfo &info : formats()) {
        if (info.format == format)
            return info;
    }
    return std::nullopt;
}

std::optional<ClipListFormatInfo> ClipListFile::formatById(const QString &id)
{
    for (const ClipListFormatInfo &info : formats()) {
        if (info.id == id)
            return info;
    }
    return std::nullopt;
}

QString ClipListFile::nameFilter(const ClipListFormatInfo &info)
{
    QStringList patterns;
    for (const QString &suffix : info.suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return QStringLiteral("%1 (%2)").arg(info.name, patterns.join(QLatin1Char(' ')));
}

QStringList ClipListFile::importNameFilters()
{
    QStringList lists;
    for (const ClipListFormatInfo &info : formats()) {
        for (const QString &suffix : info.suffixes)
            lists << QStringLiteral("*.") + suffix;
    }
    QStringList audio;
    for (const QString &suffix : audioSuffixes())
        audio << QStringLiteral("*.") + suffix;
    return {tr("Clip lists (%1)").arg(lists.join(QLatin1Char(' '))),
            tr("Audio files with chapters (%1)").arg(audio.join(QLatin1Char(' '))),
            tr("All files (*)")};
}

// A foreign suffix is kept, not replaced: for Csv, "list.txt" becomes "list.txt.csv", while
// "list.CSV" stays as it is. A format without a row in formats() leaves the path unchanged.
QString ClipListFile::withSuffix(const QString &path, ClipListFormat format)
{
    const std::optional<ClipListFormatInfo> info = formatInfo(format);
    if (!info || info->suffixes.contains(QFileInfo(path).suffix().toLower()))
        return path;
    return path + QLatin1Char('.') + info->suffixes.first();
}

// Counts of zero are left out, so a result may read "3 clips read; 1 point label skipped".
QString ClipListFile::summary(const ClipListReadResult &result)
{
    if (!result.ok)
        return result.error;
    QStringList parts;
    parts << oneOrMany(result.entries.size(), tr("1 clip read"), tr("%1 clips read"));
    if (result.skippedPointLabels > 0)
        parts << oneOrMany(result.skippedPointLabels, tr("1 point label skipped"),
                           tr("%1 point labels skipped"));
    if (result.skippedFrequencyLines > 0)
        parts << oneOrMany(result.skippedFrequencyLines, tr("1 frequency line skipped"),
                           tr("%1 frequency lines skipped"));
    if (result.clippedToEnd > 0)
        parts << oneOrMany(result.clippedToEnd, tr("1 clip cut at the end of the file"),
                           tr("%1 clips cut at the end of the file"));
    if (result.droppedPastEnd > 0)
        parts << oneOrMany(result.droppedPastEnd, tr("1 clip past the end of the file left out"),
                           tr("%1 clips past the end of the file left out"));
    if (result.skippedWithoutEnd > 0)
        parts << oneOrMany(result.skippedWithoutEnd,
                           tr("1 clip left out: it ends with the audio file, whose length is "
                              "unknown"),
                           tr("%1 clips left out: they end with the audio file, whose length is "
                              "unknown"));
    // The plural's %1 is already filled by oneOrMany(), so in both texts this arg() fills %2.
    if (result.refusedLines > 0)
        parts << oneOrMany(result.refusedLines, tr("1 line refused: %2"),
                           tr("%1 lines refused, the first: %2"))
                     .arg(result.firstRefusal);
    return parts.join(QLatin1String("; "));
}

// An empty string means the path may be read. The order of the tests gives a missing file and a
// folder their own messages before the general one.
QString ClipListFile::checkRegularFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return tr("%1 does not exist.").arg(name);
    // QFileInfo follows links: a link to a pipe is a pipe.
    if (info.isDir())
        return tr("%1 is a folder, not a clip list.").arg(name);
    if (!info.isFile())
        return tr("%1 is not a regular file (a pipe or a device, perhaps); only files are read.")
            .arg(name);
    return QString();
}

// Asks for one byte more than allowed: 8388608 bytes pass, while 8388609 prove the file too large
// without reading the rest of it.
bool ClipListFile::readLimited(const QString &path, QByteArray *bytes, QString *errorString)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(
            errorString,
            tr("%1 could not be opened: %2").arg(QFileInfo(path).fileName(), file.errorString()));
        return false;
    }
    *bytes = file.read(MaxFileBytes + 1);
    // read() returns an empty array both for an empty file and on failure, so the error state has
    // to decide.
    if (file.error() != QFileDevice::NoError) {
        setError(
            errorString,
            tr("%1 could not be read: %2").arg(QFileInfo(path).fileName(), file.errorString()));
        return false;
    }
    if (bytes->size() > MaxFileBytes) {
        setError(errorString, tr("%1 is larger than %2 MB, too large for a clip list.")
                                  .arg(QFileInfo(path).fileName())
                                  .arg(MaxFileBytes / (1024 * 1024)));
        bytes->clear();
        return false;
    }
    return true;
}

// Sorts even when the duration is unknown; dropping and cutting need durationMs > 0. A failed
// result has no entries and passes through unchanged.
void ClipListFile::fitToDuration(ClipListReadResult &result, qint64 durationMs)
{
    std::stable_sort(
        result.entries.begin(), result.entries.end(),
        [](const ClipListEntry &a, const ClipListEntry &b) { return a.startMs < b.startMs; });
    if (durationMs > 0) {
        QList<ClipListEntry> kept;
        kept.reserve(result.entries.size());
        for (ClipListEntry entry : std::as_const(result.entries)) {
            // With a duration of 60000, a clip from 60000 on is dropped, and one from 50000 to
            // 70000 is kept with its end at 60000. Testing the start first keeps a dropped clip
            // from also being counted as cut.
            if (entry.startMs >= durationMs) {
                ++result.droppedPastEnd;
                continue;
            }
            if (entry.endMs > durationMs) {
                entry.endMs = durationMs;
                ++result.clippedToEnd;
            }
            kept.append(entry);
        }
        result.entries = kept;
    }
}
