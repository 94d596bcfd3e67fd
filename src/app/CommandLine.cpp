#include "CommandLine.h"

#include <QCommandLineParser>

std::expected<ApplicationInstance::Command, QString> CommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("KIVO lives in the tray. Without a command it starts, or opens the panel of the KIVO that "
                       "runs already; the commands act on the KIVO that runs, and toggle and settings start it "
                       "first if none does."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("toggle: open or close the panel. settings: open the settings. "
                                                "quit: end KIVO."),
                                 QStringLiteral("[toggle|settings|quit]"));
    parser.process(arguments);

    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty())
        return ApplicationInstance::Command::Start;
    if (commands.size() > 1)
        return std::unexpected(QStringLiteral("one command at a time"));
    if (const auto command = ApplicationInstance::commandForAction(commands.constFirst()))
        return *command;
    return std::unexpected(QStringLiteral("unknown command \"%1\"").arg(commands.constFirst()));
}
