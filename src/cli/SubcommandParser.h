#pragma once

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// One subcommand's options on QCommandLineParser, with its own usage line and --help, and the
// usage errors reported in one form.
class SubcommandParser
{
    Q_DECLARE_TR_FUNCTIONS(SubcommandParser)

public:
    // synopsis: what follows the command name in the usage line, for example "[options] PROJECT".
    SubcommandParser(const QString &command, const QString &synopsis, const QString &description);

    void addOption(const QCommandLineOption &option);
    void addPositionalArgument(const QString &name, const QString &description);
    // After the required ones; the command checks whether it was given.
    void addOptionalPositionalArgument(const QString &name, const QString &description);

    // arguments: the command name followed by its arguments. False when the program ends here:
    // status is then 0 after the help was shown, or the usage error status after a report.
    bool parse(const QStringList &arguments, int *status);

    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

    // Reports a usage error of this command; returns the status to end with.
    int usageError(const QString &message) const;
    // A whole number within [minimum, maximum], or a usage error naming the option.
    bool readNumber(const QCommandLineOption &option, int minimum, int maximum, int *number,
                    int *status) const;

    QString helpText() const;

private:
    QString m_command;
    QString m_synopsis;
    QCommandLineParser m_parser;
    QCommandLineOption m_helpOption;
    QCommandLineOption m_quietOption;
    QCommandLineOption m_verboseOption;
    QStringList m_positionalNames;
    int m_optionalPositionals = 0;
};
