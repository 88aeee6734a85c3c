#include "cli/ExportArguments.h"

#include <QCommandLineOption>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/export/ExportManager.h"
#include "cli/SubcommandParser.h"

namespace {

// The range of the window's bitrate box.
constexpr int MinBitrate = 64;
constexpr int MaxBitrate = 320;
constexpr int MaxJobs = 64;

} // namespace

bool ExportArguments::parse(const QStringList &arguments, ExportOptions *options, int *status)
{
    const ExportManager defaults;
    SubcommandParser parser(
        QStringLiteral("export"), QStringLiteral("[options] PROJECT"),
        QStringLiteral("Exports every clip of a project file to its own audio file through "
                       "FFmpeg,\nnamed and encoded as the window's Export All Clips does."));
    const QCommandLineOption out(
        {QStringLiteral("o"), QStringLiteral("out")},
        QStringLiteral("Folder for the clips, created when missing (default: %1).")
            .arg(defaultOutputDirectory()),
        QStringLiteral("DIR"));
    const QCommandLineOption format(
        {QStringLiteral("f"), QStringLiteral("format")},
        QStringLiteral("Audio format: %1 (default: %2).")
            .arg(formats().join(QLatin1String(", ")), defaults.format()),
        QStringLiteral("FORMAT"), defaults.format());
    const QCommandLineOption bitrate(
        {QStringLiteral("b"), QStringLiteral("bitrate")},
        QStringLiteral("Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: %3).")
            .arg(MinBitrate)
            .arg(MaxBitrate)
            .arg(defaults.bitrate()),
        QStringLiteral("K"), QString::number(defaults.bitrate()));
    const QCommandLineOption pattern(
        {QStringLiteral("p"), QStringLiteral("pattern")},
        QStringLiteral("File name pattern with {name}, {num}, {num:03d}, {time}, {date}, "
                       "{datetime}, {start}, {end} and {duration} (default: %1). A clip's own "
                       "name replaces it.")
            .arg(defaults.namingPattern()),
        QStringLiteral("P"), defaults.namingPattern());
    const QCommandLineOption jobs(
        {QStringLiteral("j"), QStringLiteral("jobs")},
        QStringLiteral("Clips to export at the same time, 1 to %1 (default: 1).").arg(MaxJobs),
        QStringLiteral("N"), QStringLiteral("1"));
    for (const QCommandLineOption &option : {out, format, bitrate, pattern, jobs})
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("PROJECT"),
                                 QStringLiteral("The project file (.tarnwick or .json)."));

    if (!parser.parse(arguments, status))
        return false;
    options->projectFile = parser.positionalArguments().constFirst();
    options->format = parser.value(format).toLower();
    if (!formats().contains(options->format)) {
        *status =
            parser.usageError(QStringLiteral("--format: unknown format '%1'; use one of %2.")
                                  .arg(parser.value(format), formats().join(QLatin1String(", "))));
        return false;
    }
    if (!parser.readNumber(bitrate, MinBitrate, MaxBitrate, &options->bitrate, status) ||
        !parser.readNumber(jobs, 1, MaxJobs, &options->jobs, status))
        return false;
    options->namingPattern = parser.value(pattern);
    const QString outValue = parser.isSet(out) ? parser.value(out) : defaultOutputDirectory();
    if (outValue.isEmpty()) {
        *status = parser.usageError(QStringLiteral("--out: no folder given."));
        return false;
    }
    options->outputDirectory = QFileInfo(outValue).absoluteFilePath();
    return true;
}

QString ExportArguments::defaultOutputDirectory()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                           : music;
}

QStringList ExportArguments::formats()
{
    return {QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"),
            QStringLiteral("aac"), QStringLiteral("ogg"), QStringLiteral("m4a")};
}
