#include "core/common/Translations.h"
#include "gui/app/Appearance.h"
#include "gui/app/MainWindow.h"
#include "core/common/SignalWatcher.h"
#include "gui/playback/SoundSystemMessages.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>
#include <QStringList>

namespace {

constexpr int usageExitCode = 2;
constexpr const char *usageText = "Usage: tarnwick [AUDIO-FILE | PROJECT.tarnwick]\n";

int printUsage()
{
    std::fputs(usageText, stderr);
    return usageExitCode;
}

bool isGiven(int argc, char **argv, const char *longName, const char *shortName)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], longName) == 0 || std::strcmp(argv[i], shortName) == 0)
            return true;
    }
    return false;
}

// Checked before Qt starts, so that asking works without a display; the answer is the
// program's output, on standard output, as other programs give it.
bool answersQuestion(int argc, char **argv)
{
    if (isGiven(argc, argv, "--help", "-h")) {
        std::fputs(usageText, stdout);
        std::fputs("\nOpens the audio file or project in Tarnwick's window.\n\n"
                   "  -h, --help     Show this help and exit.\n"
                   "  -v, --version  Show the version and exit.\n\n"
                   "tarnwick-cli exports, detects and converts clip lists without the window.\n",
                   stdout);
        return true;
    }
    if (isGiven(argc, argv, "--version", "-v")) {
        std::fputs("tarnwick " TARNWICK_VERSION "\n", stdout);
        return true;
    }
    return false;
}

// Qt has already taken out the options it understands; anything still looking like an option
// is unknown. Sets file to the one path argument, if there is one.
bool takeFileArgument(const QStringList &arguments, QString *file)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')) || !file->isEmpty())
            return false;
        *file = QFileInfo(argument).absoluteFilePath();
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (answersQuestion(argc, argv))
        return 0;

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    Translations::install(app);
    SoundSystemMessages::route();
    Appearance::apply(app);

    QString file;
    if (!takeFileArgument(QCoreApplication::arguments(), &file))
        return printUsage();

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarnwick.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tarnwick"));

    MainWindow window;
    // A session that ends, a kill or Ctrl+C in the terminal stop an export cleanly first.
    SignalWatcher watcher({SIGTERM, SIGINT, SIGHUP});
    QObject::connect(&watcher, &SignalWatcher::received, &window, [&window](int signalNumber) {
        for (const QString &file : window.abandonExport())
            std::fprintf(stderr, "tarnwick: could not remove the unfinished file '%s'\n",
                         QFile::encodeName(file).constData());
        QCoreApplication::exit(SignalWatcher::exitStatusFor(signalNumber));
    });
    window.show();
    // Queued, so that any box comes up over the shown window. Work restored after a crash
    // comes first; the file given is opened only when there was none.
    QMetaObject::invokeMethod(
        &window,
        [&window, file] {
            if (!window.offerRecovery() && !file.isEmpty())
                window.openPath(file);
        },
        Qt::QueuedConnection);
    return app.exec();
}
