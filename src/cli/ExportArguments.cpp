/*
 * Turns the words after the export subcommand into a filled ExportOptions, or into an exit status
 * when they cannot be used. parse declares the options, lets SubcommandParser split the words,
 * then checks one value after another and stops at the first bad one. readPublishing takes over
 * the loudness, peak and fade values, and parseClipNumbers the clip list. Fields are stored as
 * they pass, so the options are complete only after parse returns true. Paths are made absolute
 * here but not tested for existence.
 */
#include "cli/ExportArguments.h"

#include <algorithm>
#include <cmath>

#include <QCommandLineOption>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/audio/AudioFormats.h"
#include "core/export/ExportManager.h"
#include "core/export/ExportPlanner.h"
#include "core/export/ExportSettings.h"
#include "cli/SubcommandParser.h"

namespace {

// The range of the window's bitrate box.
constexpr int MinBitrate = 64;
constexpr int MaxBitrate = 320;
constexpr int MaxJobs = 64;
// Past this a list names more clips than any project holds.
constexpr int MaxClipNumber = 1000000;

// Reads a decimal number within a closed range. On failure value keeps what it held, so a default
// already in ExportOptions survives.
bool readDecimal(const QString &text, double minimum, double maximum, double *value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    // NaN compares false with both bounds and would slip through the range test alone, so isfinite
    // has to reject it. A number equal to a bound is accepted.
    if (!ok || !std::isfinite(read) || read < minimum || read > maximum)
        return false;
    *value = read;
    return true;
}

} // namespace

// On false the caller takes the exit code from status, and options may be partly filled, since
// fields are stored before later checks run.
bool ExportArguments::parse(const QStringList &arguments, ExportOptions *options, int *status)
{
    // Built only to ask for its default format and naming pattern, so the help text and the
    // fallback values follow ExportManager instead of repeating its defaults.
    const ExportManager defaults;
    SubcommandParser parser(
        QStringLiteral("export"), QStringLiteral("[options] PROJECT"),
        tr("Exports every clip of a project file to its own audio file through "
           "FFmpeg,\nnamed and encoded as the window's Export All Clips does."));
    // --output, as in the other commands; --out is the older name.
    const QCommandLineOption out(
        {QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("out")},
        tr("Folder for the clips, created when missing (default: %1).")
            .arg(defaultOutputDirectory()),
        QStringLiteral("DIR"));
    const QCommandLineOption existing(
        QStringLiteral("existing"),
        tr("When a clip's file is already there: skip the clip, replace the file, or "
           "keep both, the new one named with _1, _2... (default: keep)."),
        QStringLiteral("skip|replace|keep"), QStringLiteral("keep"));
    const QCommandLineOption format(
        {QStringLiteral("f"), QStringLiteral("format")},
        tr("Audio format: %1 (default: %2).")
            .arg(formats().join(QLatin1String(", ")), defaults.format()),
        QStringLiteral("FORMAT"), defaults.format());
    const QCommandLineOption bitrate(
        {QStringLiteral("b"), QStringLiteral("bitrate")},
        tr("Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: the one the "
           "project chose, else a lossy recording's own rounded up to a standard step, "
           "else %3).")
            .arg(MinBitrate)
            .arg(MaxBitrate)
            .arg(ExportSettings::DefaultBitrate),
        QStringLiteral("K"));
    const QCommandLineOption pattern(
        {QStringLiteral("p"), QStringLiteral("pattern")},
        tr("File name pattern with {name}, {num}, {num:03d}, {time}, {date}, "
           "{datetime}, {start}, {end} and {duration} (default: %1). A clip's own "
           "name replaces it.")
            .arg(defaults.namingPattern()),
        QStringLiteral("P"), defaults.namingPattern());
    const QCommandLineOption jobs(
        {QStringLiteral("j"), QStringLiteral("jobs")},
        tr("Clips to export at the same time, 1 to %1 (default: 1).").arg(MaxJobs),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption loudness(
        QStringLiteral("loudness"),
        tr("Bring each clip to this loudness in LUFS, %1 to %2 (-16 for podcasts, "
           "-23 for broadcast, -14 for streaming), or 'off' (default: off).")
            .arg(ExportSettings::MinLoudnessTarget)
            .arg(ExportSettings::MaxLoudnessTarget),
        QStringLiteral("LUFS"), QStringLiteral("off"));
    const QCommandLineOption truePeak(
        QStringLiteral("true-peak"),
        tr("Ceiling for the true peaks of a normalised clip in dBTP, %1 to %2 "
           "(default: -1).")
            .arg(ExportSettings::MinTruePeak)
            .arg(ExportSettings::MaxTruePeak),
        QStringLiteral("DBTP"), QStringLiteral("-1"));
    const QCommandLineOption fade(
        QStringLiteral("fade"),
        tr("Fade in and out at both edges of each clip, in ms (default: 0, none; "
           "5 avoids clicks)."),
        QStringLiteral("MS"));
    const QCommandLineOption fadeIn(QStringLiteral("fade-in"),
                                    tr("Fade in at the start of each clip, in ms."),
                                    QStringLiteral("MS"));
    const QCommandLineOption fadeOut(QStringLiteral("fade-out"),
                                     tr("Fade out at the end of each clip, in ms."),
                                     QStringLiteral("MS"));
    const QCommandLineOption clips(
        QStringLiteral("clips"),
        tr("Only these clips, by their position in the list: 1,3,5-7. {num} keeps "
           "each clip's position in the whole list."),
        QStringLiteral("LIST"));
    const QCommandLineOption single(
        QStringLiteral("single"),
        tr("Join the clips into this one file, each clip a chapter with its name; "
           "the suffix picks the format: %1.")
            .arg(ExportPlanner::chapterFormats().join(QLatin1String(", "))),
        QStringLiteral("FILE"));
    const QCommandLineOption keepGaps(
        QStringLiteral("keep-gaps"),
        tr("With --single: keep the audio between the clips (default: left out)."));
    // An option left out of this list would be unknown to the parser, so a new one must be
    // declared above and added here as well.
    for (const QCommandLineOption &option :
         {out, existing, format, bitrate, pattern, jobs, loudness, truePeak, fade, fadeIn, fadeOut,
          clips, single, keepGaps})
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("PROJECT"),
                                 tr("The project file (.tarnwick or .json)."));

    if (!parser.parse(arguments, status))
        return false;
    options->projectFile = parser.positionalArguments().constFirst();
    // Lowered before the lookup so that the case typed does not matter; the error message quotes
    // the text as it was typed.
    options->format = parser.value(format).toLower();
    if (!formats().contains(options->format)) {
        *status =
            parser.usageError(tr("--format: unknown format '%1'; use one of %2.")
                                  .arg(parser.value(format), formats().join(QLatin1String(", "))));
        return false;
    }
    const QString existingValue = parser.value(existing).toLower();
    if (existingValue == QLatin1String("skip")) {
        options->existing = ExportScope::Existing::Skip;
    } else if (existingValue == QLatin1String("replace")) {
        options->existing = ExportScope::Existing::Replace;
    } else if (existingValue == QLatin1String("keep")) {
        options->existing = ExportScope::Existing::KeepBoth;
    } else {
        *status = parser.usageError(
            tr("--existing: '%1' is none of skip, replace and keep.").arg(parser.value(existing)));
        return false;
    }
    // Bitrate has no default text, so an absent one is not read and stays 0, which leaves the
    // choice to the project. The jobs value is read either way, as its default text 1 is a valid
    // number.
    if ((parser.isSet(bitrate) &&
         !parser.readNumber(bitrate, MinBitrate, MaxBitrate, &options->bitrate, status)) ||
        !parser.readNumber(jobs, 1, MaxJobs, &options->jobs, status))
        return false;
    options->namingPattern = parser.value(pattern);
    // readPublishing picks the options out of this list by position, 0 for loudness to 4 for
    // fade-out, so the order here must match the at() calls there.
    if (!readPublishing(parser, {loudness, truePeak, fade, fadeIn, fadeOut}, options, status))
        return false;
    if (parser.isSet(clips) && !parseClipNumbers(parser.value(clips), &options->clipNumbers)) {
        *status =
            parser.usageError(tr("--clips: '%1' is not a list of clip numbers such as 1,3,5-7.")
                                  .arg(parser.value(clips)));
        return false;
    }
    // Stored before the --single branch, which returns early and would otherwise lose the flag.
    options->keepGaps = parser.isSet(keepGaps);
    if (parser.isSet(single)) {
        // A joined file brings its own folder, so a second one from --output would contradict it.
        // Only an explicit --output counts; the default folder does not.
        if (parser.isSet(out)) {
            *status = parser.usageError(tr("--single names the file itself; leave out --output."));
            return false;
        }
        const QString file = parser.value(single);
        if (ExportPlanner::chapterFormat(file).isEmpty()) {
            *status = parser.usageError(
                tr("--single: '%1' cannot hold chapters; use a file ending in one "
                   "of %2.")
                    .arg(file, ExportPlanner::chapterFormats().join(QLatin1String(", "))));
            return false;
        }
        // With /work as the current folder, out/FILE becomes /work/out/FILE and the output folder
        // /work/out. The folder is still needed, because the export creates and tests it before
        // writing.
        options->singleFile = QFileInfo(file).absoluteFilePath();
        options->outputDirectory = QFileInfo(options->singleFile).absolutePath();
        return true;
    }
    const QString outValue = parser.isSet(out) ? parser.value(out) : defaultOutputDirectory();
    // Reached by an explicit empty value, or when the system reports neither a music nor a desktop
    // folder.
    if (outValue.isEmpty()) {
        *status = parser.usageError(tr("--output: no folder given."));
        return false;
    }
    options->outputDirectory = QFileInfo(outValue).absoluteFilePath();
    return true;
}

bool ExportArguments::readPublishing(const SubcommandParser &parser,
                                     const QList<QCommandLineOption> &publishing,
                                     ExportOptions *options, int *status)
{
    const QCommandLineOption &loudness = publishing.at(0);
    const QCommandLineOption &truePeak = publishing.at(1);
    const QString target = parser.value(loudness);
    // OFF and off both switch normalisation off, and loudnessTarget then keeps its default. Other
    // text has to be a number in range.
    options->normalizeLoudness = target.compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
    if (options->normalizeLoudness &&
        !readDecimal(target, ExportSettings::MinLoudnessTarget, ExportSettings::MaxLoudnessTarget,
                     &options->loudnessTarget)) {
        *status =
            parser.usageError(tr("--loudness: '%1' is not 'off' or a loudness from %2 to %3 LUFS.")
                                  .arg(target)
                                  .arg(ExportSettings::MinLoudnessTarget)
                                  .arg(ExportSettings::MaxLoudnessTarget));
        return false;
    }
    // Checked even with loudness off: the default text -1 is parsed like a typed value, so a bad
    // --true-peak is a usage error either way.
    if (!readDecimal(parser.value(truePeak), ExportSettings::MinTruePeak,
                     ExportSettings::MaxTruePeak, &options->truePeakCeiling)) {
        *status = parser.usageError(tr("--true-peak: '%1' is not a ceiling from %2 to %3 dBTP.")
                                        .arg(parser.value(truePeak))
                                        .arg(ExportSettings::MinTruePeak)
                                        .arg(ExportSettings::MaxTruePeak));
        return false;
    }
    // --fade sets both edges; --fade-in and --fade-out then set one edge each.
    const QCommandLineOption &fade = publishing.at(2);
    const QCommandLineOption &fadeIn = publishing.at(3);
    const QCommandLineOption &fadeOut = publishing.at(4);
    if (parser.isSet(fade) &&
        !parser.readNumber(fade, 0, ExportSettings::MaxFadeMs, &options->fadeInMs, status))
        return false;
    // Copied before the single-edge options are read, so that --fade-in does not spread to the
    // other edge. With --fade 4 --fade-out 6 the edges go from 4/4 to 4/6; with --fade-in 5 alone
    // they end as 5/0.
    options->fadeOutMs = options->fadeInMs;
    return (!parser.isSet(fadeIn) ||
            parser.readNumber(fadeIn, 0, ExportSettings::MaxFadeMs, &options->fadeInMs, status)) &&
           (!parser.isSet(fadeOut) ||
            parser.readNumber(fadeOut, 0, ExportSettings::MaxFadeMs, &options->fadeOutMs, status));
}

// Splits at commas, then each part at its hyphen. Numbers are gathered in a local list and handed
// over only at the end, so a bad part leaves numbers untouched.
bool ExportArguments::parseClipNumbers(const QString &text, QList<int> *numbers)
{
    QList<int> read;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.constFirst().toInt(&firstOk);
        // A single number is a range of one: 3 gives first 3 and last 3, while 5-7 gives 5 and 7.
        // A leading minus as in -2 splits into an empty text and 2, and the empty text fails
        // toInt.
        const int last = ends.size() == 2 ? ends.constLast().toInt(&lastOk) : first;
        lastOk = ends.size() == 1 ? firstOk : lastOk;
        // Rejects 1-2-3 for its three pieces, 0 for being below 1 and 7-5 for running backwards.
        // The upper bound is tested before the loop, so a huge range is refused without being
        // expanded.
        if (ends.size() > 2 || !firstOk || !lastOk || first < 1 || last < first ||
            last > MaxClipNumber)
            return false;
        for (int number = first; number <= last; ++number)
            read.append(number);
    }
    // unique drops only neighbouring duplicates, so the sort must come first: 3,1,2-3 is read as 3
    // 1 2 3, sorted to 1 2 3 3 and cut to 1 2 3. ExportCommand relies on the last entry being the
    // largest.
    std::sort(read.begin(), read.end());
    read.erase(std::unique(read.begin(), read.end()), read.end());
    *numbers = read;
    return true;
}

QString ExportArguments::defaultOutputDirectory()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                           : music;
}

// One list serves the help text, the check and the error message in parse, so a format added to
// AudioFormats::encodable is accepted and shown at once.
QStringList ExportArguments::formats()
{
    return AudioFormats::encodable() + QStringList{ExportPlanner::OriginalFormat};
}
