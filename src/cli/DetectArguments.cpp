#include "DetectArguments.h"

#include <QCommandLineOption>

#include "SubcommandParser.h"

bool DetectArguments::parse(const QStringList &arguments, DetectOptions *options, int *status)
{
    SubcommandParser parser(
        QStringLiteral("detect"), QStringLiteral("[options] AUDIO"),
        QStringLiteral("Finds the clips between the silences of an audio file, by the rule of the "
                       "window's\nAuto-Detect Clips (quieter than 5% for at least 500 ms), and "
                       "prints them\nas a table or writes them into a project file."));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write a project file that the window opens, instead of the table. "
                       "\".tarnwick\" is added unless the name ends in .tarnwick or .json; an "
                       "existing file is replaced."),
        QStringLiteral("PROJECT"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("AUDIO"),
                                 QStringLiteral("The audio file, in any format FFmpeg reads."));
    if (!parser.parse(arguments, status))
        return false;
    options->audioFile = parser.positionalArguments().constFirst();
    if (parser.isSet(output) && parser.value(output).isEmpty()) {
        *status = parser.usageError(QStringLiteral("--output: no file given."));
        return false;
    }
    options->projectFile = parser.value(output);
    return true;
}
