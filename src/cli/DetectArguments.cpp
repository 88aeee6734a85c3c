/*
 * Turns the words after "detect" into DetectOptions: it declares the options, lets
 * SubcommandParser split the line, then checks the values one by one. The first failed check
 * reports a usage error, puts its status in *status and returns false, so the order of the checks
 * decides which mistake the user sees. The options are filled along the way and are complete only
 * after true. An absent threshold or duration leaves its setting untouched.
 */
#include "cli/DetectArguments.h"

#include <QCommandLineOption>

#include "core/analysis/SilenceText.h"
#include "cli/SubcommandParser.h"

namespace {

// Ties an option to the setting it fills: the field names the value for the range check, and the
// member pointer says where to store it. One reader thus serves every duration, and a new one
// needs just another row in the list in parse.
struct DurationOption
{
    QCommandLineOption option;
    SilenceSettings::Field field;
    qint64 SilenceSettings::*target;
};

// Checks in two stages: parseThreshold decides whether the text is a level at all, then problem()
// judges the value now in settings. A refused value therefore stays in settings, which matters to
// nobody as long as callers stop on false.
bool readThreshold(const SubcommandParser &parser, const QCommandLineOption &option,
                   SilenceSettings *settings, int *status)
{
    if (!parser.isSet(option))
        return true;
    const QString text = parser.value(option);
    if (!SilenceText::parseThreshold(text, settings)) {
        *status = parser.usageError(
            QCoreApplication::translate(
                "DetectArguments",
                "--threshold: '%1' is no level; give auto, dB (-30dB) or percent of "
                "the loudest (5%).")
                .arg(text));
        return false;
    }
    const QString problem = settings->problem(SilenceSettings::Field::Threshold);
    if (!problem.isEmpty()) {
        *status =
            parser.usageError(QCoreApplication::translate("DetectArguments", "--threshold %1: %2.")
                                  .arg(text, problem));
        return false;
    }
    return true;
}

bool readDuration(const SubcommandParser &parser, const DurationOption &duration,
                  SilenceSettings *settings, int *status)
{
    if (!parser.isSet(duration.option))
        return true;
    // In a pair such as "o" and "output" the last name is the long one. The durations have a
    // single name, so this gives "--pad", for instance.
    const QString name = QStringLiteral("--") + duration.option.names().constLast();
    const QString text = parser.value(duration.option);
    // The member pointer picks the setting to fill: for --pad this is the address of paddingMs.
    if (!SilenceText::parseDuration(text, &(settings->*duration.target))) {
        *status = parser.usageError(
            QCoreApplication::translate(
                "DetectArguments",
                "%1: '%2' is no time; give whole milliseconds (300ms) or seconds.")
                .arg(name, text));
        return false;
    }
    // problem() takes just the field and reads the value from settings, so the number must be
    // stored before this call.
    const QString problem = settings->problem(duration.field);
    if (!problem.isEmpty()) {
        *status = parser.usageError(QStringLiteral("%1 %2: %3.").arg(name, text, problem));
        return false;
    }
    return true;
}

// There is no isSet test, because the option's default makes value() return "level" when --mode is
// absent. Case is ignored, so "Speech" works, but the error quotes the word as typed.
bool readMode(const SubcommandParser &parser, const QCommandLineOption &option,
              SilenceSettings *settings, int *status)
{
    const QString text = parser.value(option).toLower();
    if (text == QLatin1String("level")) {
        settings->detectionMode = SilenceSettings::DetectionMode::Level;
        return true;
    }
    if (text == QLatin1String("speech")) {
        settings->detectionMode = SilenceSettings::DetectionMode::Speech;
        return true;
    }
    *status = parser.usageError(
        QCoreApplication::translate("DetectArguments", "--mode: '%1' is neither level nor speech.")
            .arg(parser.value(option)));
    return false;
}

} // namespace

bool DetectArguments::parse(const QStringList &arguments, DetectOptions *options, int *status)
{
    SubcommandParser parser(
        QStringLiteral("detect"), QStringLiteral("[options] AUDIO"),
        tr("Finds the clips between the silences of an audio file, by default with the "
           "rule of the\nwindow's Auto-Detect Clips (quieter than a threshold between the "
           "recording's noise floor\nand its speech level for at least 500 ms, 150 ms kept "
           "around the sound),\nand prints them as a table or writes them into a project "
           "file."));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        tr("Write a project file that the window opens, instead of the table. "
           "\".tarnwick\" is added unless the name ends in .tarnwick or .json; an "
           "existing file is replaced."),
        QStringLiteral("PROJECT"));
    parser.addOption(output);
    const QCommandLineOption format(
        QStringLiteral("format"),
        tr("How the clips are printed: table (the default), csv (start, end and "
           "length in seconds) or json (milliseconds), for scripts."),
        QStringLiteral("table|csv|json"), QStringLiteral("table"));
    parser.addOption(format);
    const QCommandLineOption threshold(
        QStringLiteral("threshold"),
        tr("Quieter than this is silence: auto (the default: between the recording's "
           "noise floor and its speech level), dB of full scale (-30dB, the 10 ms RMS level "
           "as level meters show it) or percent of the loudest peak (5%, the former rule)."),
        QStringLiteral("LEVEL"));
    // The ranges and defaults in these help texts are words only. What is enforced comes from
    // SilenceSettings, so a change there must be repeated here.
    const QList<DurationOption> durations = {
        {QCommandLineOption(QStringLiteral("min-silence"),
                            tr("The shortest pause that splits, 20 to 60000; "
                               "default 500ms."),
                            QStringLiteral("MS")),
         SilenceSettings::Field::MinSilence, &SilenceSettings::minSilenceMs},
        {QCommandLineOption(QStringLiteral("min-clip"),
                            tr("Sound must last longer than this to be a clip, 0 to "
                               "600000; default 100ms."),
                            QStringLiteral("MS")),
         SilenceSettings::Field::MinClip, &SilenceSettings::minClipMs},
        {QCommandLineOption(QStringLiteral("pad"),
                            tr("Kept before and after the sound of each clip, at most "
                               "halfway to the next, 0 to 10000; default 150ms."),
                            QStringLiteral("MS")),
         SilenceSettings::Field::Padding, &SilenceSettings::paddingMs}};
    parser.addOption(threshold);
    const QCommandLineOption mode(
        QStringLiteral("mode"),
        tr("level: a pause is quieter than the threshold (the default); speech: a pause is where "
           "speech stops, also under music or steady noise, found from the recording's own "
           "levels (no threshold)."),
        QStringLiteral("level|speech"), QStringLiteral("level"));
    parser.addOption(mode);
    for (const DurationOption &duration : durations)
        parser.addOption(duration.option);
    parser.addPositionalArgument(QStringLiteral("AUDIO"),
                                 tr("The audio file, in any format FFmpeg reads."));
    // The options have to be registered before this call. The constFirst() below needs a non-empty
    // list, so it relies on a successful parse having found the AUDIO argument.
    if (!parser.parse(arguments, status))
        return false;
    options->audioFile = parser.positionalArguments().constFirst();
    // An empty name must stop here: DetectCommand takes an empty projectFile as the wish for
    // printed clips, so -o would be ignored without a word.
    if (parser.isSet(output) && parser.value(output).isEmpty()) {
        *status = parser.usageError(tr("--output: no file given."));
        return false;
    }
    options->projectFile = parser.value(output);
    // Lower case here lets "CSV" pass and matches the exact comparisons in
    // DetectCommand::printClips.
    options->format = parser.value(format).toLower();
    if (!QStringList{"table", "csv", "json"}.contains(options->format)) {
        *status = parser.usageError(tr("--format: '%1' is none of table, csv and json.")
                                        .arg(parser.value(format)));
        return false;
    }
    // The test asks whether --format was typed, not what it holds: its default is "table", so a
    // value is there even when -o is used alone.
    if (parser.isSet(format) && parser.isSet(output)) {
        *status = parser.usageError(
            tr("--format prints the clips; -o writes a project instead."));
        return false;
    }
    // The mode is read first because the clash test below needs it. An unreadable threshold is
    // reported before that clash, even with --mode speech.
    if (!readMode(parser, mode, &options->silence, status) ||
        !readThreshold(parser, threshold, &options->silence, status))
        return false;
    // Silently ignored, a threshold would read as if it had shaped the clips.
    if (options->silence.detectionMode == SilenceSettings::DetectionMode::Speech &&
        parser.isSet(threshold)) {
        *status = parser.usageError(
            tr("--threshold: --mode speech finds its pauses without a threshold."));
        return false;
    }
    // The durations are read in both modes, in list order, so a bad --min-silence is reported
    // before a bad --pad.
    for (const DurationOption &duration : durations)
        if (!readDuration(parser, duration, &options->silence, status))
            return false;
    return true;
}
