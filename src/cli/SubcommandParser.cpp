/*
 * Wraps a command-line parser for one subcommand: the constructor registers the shared help, quiet
 * and verbose options, and the caller adds its own options and arguments before calling parse().
 * That call handles help, applies the output settings and checks the number of positional
 * arguments. When it returns false, the caller ends with the status it was given. Errors found
 * here or by the caller go through usageError(), which prints the report and returns the status to
 * pass on.
 */
#include "cli/SubcommandParser.h"

#include <QLoggingCategory>

#include "cli/CliExitStatus.h"
#include "cli/Console.h"

SubcommandParser::SubcommandParser(const QString &command, const QString &synopsis,
                                   const QString &description)
    : m_command(command)
    , m_synopsis(synopsis)
    , m_helpOption({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."))
    , m_quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                    tr("Show no progress and no summary; errors and notes still go "
                       "to standard error."))
    , m_verboseOption(QStringLiteral("verbose"),
                      tr("Also trace what is done, such as each FFmpeg command line "
                         "(the tarnwick.* logging categories)."))
{
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_helpOption);
    m_parser.addOption(m_quietOption);
    m_parser.addOption(m_verboseOption);
}

void SubcommandParser::addOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
}

void SubcommandParser::addPositionalArgument(const QString &name, const QString &description)
{
    // The order of these calls matters: parse() uses the position in m_positionalNames to name the
    // first missing argument.
    m_parser.addPositionalArgument(name, description);
    m_positionalNames.append(name);
}

void SubcommandParser::addOptionalPositionalArgument(const QString &name,
                                                     const QString &description)
{
    m_parser.addPositionalArgument(name, description, QStringLiteral("[%1]").arg(name));
    // A count is enough here, since an absent optional argument is never reported by name.
    ++m_optionalPositionals;
}

bool SubcommandParser::parse(const QStringList &arguments, int *status)
{
    // Unlike process(), the parser's parse() neither prints nor exits, so the error can be
    // reported in this class's form.
    if (!m_parser.parse(arguments)) {
        *status = usageError(m_parser.errorText());
        return false;
    }
    // Checked before the positional count, so that --help works without the required arguments.
    if (m_parser.isSet(m_helpOption)) {
        Console::printResult(helpText());
        *status = CliExitStatus::Success;
        return false;
    }
    if (m_parser.isSet(m_quietOption) && m_parser.isSet(m_verboseOption)) {
        *status = usageError(tr("--quiet and --verbose exclude each other."));
        return false;
    }
    Console::setQuiet(m_parser.isSet(m_quietOption));
    if (m_parser.isSet(m_verboseOption))
        QLoggingCategory::setFilterRules(QStringLiteral("tarnwick.*.debug=true"));
    const QStringList given = m_parser.positionalArguments();
    // With one required and one optional argument, none given reports the required one as missing,
    // and three given reports the third, at index 1 + 1 = 2, as unexpected.
    if (given.size() < m_positionalNames.size() ||
        given.size() > m_positionalNames.size() + m_optionalPositionals) {
        *status = usageError(
            given.size() < m_positionalNames.size()
                ? tr("the %1 argument is missing.").arg(m_positionalNames.at(given.size()))
                : tr("unexpected argument '%1'.")
                      .arg(given.at(m_positionalNames.size() + m_optionalPositionals)));
        return false;
    }
    return true;
}

int SubcommandParser::usageError(const QString &message) const
{
    // One arg() call fills the three markers in a single pass, so a percent sign in the message is
    // not taken for a marker.
    Console::printError(tr("%1: %2\nUsage: tarnwick-cli %1 %3\nTry 'tarnwick-cli %1 "
                           "--help' for more information.")
                            .arg(m_command, message, m_synopsis));
    return CliExitStatus::BadInput;
}

bool SubcommandParser::readNumber(const QCommandLineOption &option, int minimum, int maximum,
                                  int *number, int *status) const
{
    // Without the option this is its default value; an option with neither fails the check below.
    const QString text = m_parser.value(option);
    bool ok = false;
    const int read = text.toInt(&ok);
    // toInt() also clears ok on overflow. On failure *number keeps its old value and only *status
    // is set.
    if (!ok || read < minimum || read > maximum) {
        *status = usageError(tr("--%1: '%2' is not a whole number from %3 to %4.")
                                 .arg(option.names().constLast(), text)
                                 .arg(minimum)
                                 .arg(maximum));
        return false;
    }
    *number = read;
    return true;
}

QString SubcommandParser::helpText() const
{
    // The parser's own usage line names the program file and leaves out the command.
    QString text = m_parser.helpText();
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    // Cuts the first line but keeps the rest; a text without a line break is dropped whole.
    text.remove(0, firstBreak < 0 ? text.size() : firstBreak);
    return tr("Usage: tarnwick-cli %1 %2\n\n%3").arg(m_command, m_synopsis, text.trimmed());
}
