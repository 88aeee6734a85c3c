/*
 * Declares the options of the clips subcommand, checks which of them go together and fills
 * ClipsOptions. With --from a list is read into a new project; without it a project is written out
 * as a list in the --to format. SubcommandParser does the plain parsing first, then the checks
 * here look at the combinations, and a combination they refuse sets the status from usageError()
 * and returns false.
 */
#include "cli/ClipsArguments.h"

#include <QCommandLineOption>

#include "core/interchange/ClipListFile.h"
#include "cli/SubcommandParser.h"

// True means that options is filled for its direction. After false it may be half filled, since
// outputFile is set before the direction is checked, so the caller must not use it and returns
// status instead.
bool ClipsArguments::parse(const QStringList &arguments, ClipsOptions *options, int *status)
{
    SubcommandParser parser(
        QStringLiteral("clips"),
        tr("PROJECT --to FORMAT [-o FILE]\n       tarnwick-cli clips --from FILE "
           "--audio AUDIO -o PROJECT"),
        tr("Writes the clips of a project as a label track, CUE sheet, CSV file or "
           "FFmpeg chapters\nfile, or reads one of those (or the chapters of an audio "
           "file) into a new project."));
    const QCommandLineOption to(
        QStringLiteral("to"),
        tr("The clip list format to write: %1. Each clip's own name is written, an "
           "unnamed clip's \"Clip mm:ss.zzz\" (h:mm:ss.zzz from an hour on), which reads back "
           "as unnamed.")
            .arg(formatIds()),
        QStringLiteral("FORMAT"));
    const QCommandLineOption from(
        QStringLiteral("from"),
        tr("The clip list to read, '-' for standard input; its format is found from "
           "its content or suffix. An audio file gives its chapters."),
        QStringLiteral("FILE"));
    const QCommandLineOption audio(
        QStringLiteral("audio"),
        tr("With --from: the audio file the clips belong to; clips reaching past "
           "its end are cut there."),
        QStringLiteral("AUDIO"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        tr("With --to: the clip list file, '-' or none for standard output; the "
           "format's suffix is added when missing. With --from: the project file written; "
           "\".tarnwick\" is added unless the name ends in .tarnwick or .json. An "
           "existing file is replaced."),
        QStringLiteral("FILE"));
    for (const QCommandLineOption &option : {to, from, audio, output})
        parser.addOption(option);
    parser.addOptionalPositionalArgument(QStringLiteral("PROJECT"),
                                         tr("The project file, with --to."));
    if (!parser.parse(arguments, status))
        return false;

    const QStringList positional = parser.positionalArguments();
    // An -o with an empty name is refused for both directions. Without any -o, outputFile is
    // empty, which means standard output with --to but is refused with --from further down.
    if (parser.isSet(output) && parser.value(output).isEmpty()) {
        *status = parser.usageError(tr("--output: no file given."));
        return false;
    }
    options->outputFile = parser.value(output);
    // --from alone decides the direction, so it is looked at first: "clips a.tarnwick --from
    // x.csv" is refused for its extra PROJECT, not read as a --to call.
    if (parser.isSet(from)) {
        if (!positional.isEmpty() || parser.isSet(to)) {
            *status = parser.usageError(
                tr("--from reads a clip list into a new project; it takes no PROJECT "
                   "and no --to."));
            return false;
        }
        if (parser.value(from).isEmpty() || parser.value(audio).isEmpty() ||
            options->outputFile.isEmpty()) {
            *status = parser.usageError(
                tr("--from needs a file, --audio the audio file and -o the project "
                   "to write."));
            return false;
        }
        options->direction = ClipsOptions::Direction::FromList;
        options->listFile = parser.value(from);
        options->audioFile = parser.value(audio);
        return true;
    }
    if (positional.isEmpty()) {
        *status = parser.usageError(tr("the PROJECT argument is missing."));
        return false;
    }
    if (parser.isSet(audio)) {
        *status = parser.usageError(tr("--audio goes with --from only."));
        return false;
    }
    // Lower-casing makes the case of the typed format irrelevant. A lookup that finds nothing also
    // covers a missing --to; isSet() only picks the message.
    const auto info = ClipListFile::formatById(parser.value(to).toLower());
    if (!info) {
        *status = parser.usageError(
            parser.isSet(to)
                ? tr("--to: unknown format '%1'; use one of %2.").arg(parser.value(to), formatIds())
                : tr("--to: no format given; use one of %1.").arg(formatIds()));
        return false;
    }
    options->direction = ClipsOptions::Direction::ToList;
    // The check for a missing PROJECT above guarantees a first element.
    options->projectFile = positional.constFirst();
    options->format = info->format;
    return true;
}

// Builds the list from ClipListFile::formats(), so the help and the error messages follow that
// table without a change here.
QString ClipsArguments::formatIds()
{
    QStringList ids;
    for (const ClipListFormatInfo &info : ClipListFile::formats())
        ids << info.id;
    return ids.join(QLatin1String(", "));
}
