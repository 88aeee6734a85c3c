/*
 * Runs one subcommand of the command-line program, or prints the help or version, and returns the
 * exit status. run() compares the first argument with the known names and passes the arguments on
 * to runExport(), runDetect() or runClips(). These parse them into an options struct and, if that
 * succeeds, build the command from it and run it.
 */
#include "cli/CliDispatcher.h"

#include <QCoreApplication>

#include "cli/CliExitStatus.h"
#include "cli/ClipsArguments.h"
#include "cli/ClipsCommand.h"
#include "cli/Console.h"
#include "cli/DetectArguments.h"
#include "cli/DetectCommand.h"
#include "cli/ExportArguments.h"
#include "cli/ExportCommand.h"

int CliDispatcher::run(const QStringList &arguments)
{
    // value() gives an empty string when there is no such argument; the end of run() reports that
    // as no command given.
    const QString command = arguments.value(1);
    // The command stays in front: "tarnwick-cli clips a.tarnwick" becomes "clips a.tarnwick", so
    // its name stands where a program name would.
    const QStringList commandArguments = arguments.mid(1);
    if (command == QLatin1String("export"))
        return runExport(commandArguments);
    if (command == QLatin1String("detect"))
        return runDetect(commandArguments);
    if (command == QLatin1String("clips"))
        return runClips(commandArguments);
    if (command == QLatin1String("-h") || command == QLatin1String("--help") ||
        command == QLatin1String("help")) {
        Console::printResult(helpText());
        return CliExitStatus::Success;
    }
    if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        Console::printResult(
            QStringLiteral("tarnwick-cli %1").arg(QCoreApplication::applicationVersion()));
        return CliExitStatus::Success;
    }
    // A missing and an unknown command both end here with status 2.
    Console::printError(command.isEmpty() ? tr("no command given.")
                                          : tr("unknown command '%1'.").arg(command));
    Console::printMessage(
        tr("Usage: tarnwick-cli export|detect|clips ...\nTry 'tarnwick-cli --help' for more "
           "information."));
    return CliExitStatus::BadInput;
}

// The exit codes in the text repeat CliExitStatus and the command names repeat run(), so they have
// to be changed together.
QString CliDispatcher::helpText()
{
    return tr(
        "Usage: tarnwick-cli COMMAND [options] FILE\n"
        "\n"
        "Tarnwick's clip detection and export, without the window.\n"
        "\n"
        "Commands:\n"
        "  export PROJECT  Export every clip of a project file, each to its own audio file.\n"
        "  detect AUDIO    Find the clips between the silences of an audio file.\n"
        "  clips PROJECT   Write a project's clips as a label track, CUE sheet, CSV or chapters\n"
        "                  file, or (with --from) read one into a new project.\n"
        "\n"
        "Options:\n"
        "  -h, --help      Show this help and exit.\n"
        "  -v, --version   Show the version and exit.\n"
        "\n"
        "'tarnwick-cli COMMAND --help' shows the options of a command. Progress and messages go\n"
        "to standard error, results to standard output. Exit status: 0 when everything worked,\n"
        "1 when some clips failed to export or lines of a clip list were refused, 2 for bad\n"
        "usage or unreadable input.");
}

// When parse() returns false the command doesn't run, and status is returned as parse() left it:
// Success unless it wrote another value.
int CliDispatcher::runExport(const QStringList &arguments)
{
    ExportOptions options;
    int status = CliExitStatus::Success;
    if (!ExportArguments::parse(arguments, &options, &status))
        return status;
    ExportCommand command(options);
    return command.run();
}

int CliDispatcher::runDetect(const QStringList &arguments)
{
    DetectOptions options;
    int status = CliExitStatus::Success;
    if (!DetectArguments::parse(arguments, &options, &status))
        return status;
    DetectCommand command(options);
    return command.run();
}

// A --to format that ClipsArguments::parse() refuses, for example, comes back through status.
int CliDispatcher::runClips(const QStringList &arguments)
{
    ClipsOptions options;
    int status = CliExitStatus::Success;
    if (!ClipsArguments::parse(arguments, &options, &status))
        return status;
    ClipsCommand command(options);
    return command.run();
}
