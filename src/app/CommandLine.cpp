#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {
void printTo(std::FILE *stream, const QString &text) {
    std::fputs(qPrintable(text + u'\n'), stream);
    std::fflush(stream);
}
} // namespace

std::expected<ApplicationInstance::Command, QString> CommandLine::parse(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        //: kivo --help; "toggle" and "settings" are commands and stay as they are
        QCoreApplication::translate("CommandLine",
                                    "KIVO lives in the tray. Without a command it starts, or opens the panel of the "
                                    "KIVO that runs already; the commands act on the KIVO that runs, and toggle and "
                                    "settings start it first if none does."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        //: kivo --help: the name of the argument
        QCoreApplication::translate("CommandLine", "command"),
        //: kivo --help; "toggle", "settings" and "quit" are the commands and stay as they are
        QCoreApplication::translate("CommandLine",
                                    "toggle: open or close the panel. settings: open the settings. quit: end KIVO."),
        QStringLiteral("[toggle|settings|quit]"));
    parser.process(arguments);

    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty())
        return ApplicationInstance::Command::Start;
    if (commands.size() > 1)
        return std::unexpected(QCoreApplication::translate("CommandLine", "one command at a time"));
    if (const auto command = ApplicationInstance::commandForAction(commands.constFirst()))
        return *command;
    return std::unexpected(
        QCoreApplication::translate("CommandLine", "unknown command \"%1\"").arg(commands.constFirst()));
}

int CommandLine::refuse(const QString &error) {
    //: %1 says what is wrong with the command line
    printTo(stderr, QCoreApplication::translate("CommandLine", "kivo: %1 (see kivo --help)").arg(error));
    return 1;
}

std::optional<int> CommandLine::finish(ApplicationInstance::Command command,
                                       const std::expected<ApplicationInstance::HandOver, QString> &handOver,
                                       const QString &notStarted) {
    if (!handOver) {
        // A launch that could not have started KIVO either says so first.
        const bool wouldStart = command != ApplicationInstance::Command::Quit && !notStarted.isEmpty();
        printTo(stderr, QStringLiteral("kivo: ") + (wouldStart ? notStarted + QStringLiteral("; ") : QString()) +
                            handOver.error());
        return 1;
    }
    switch (*handOver) {
    case ApplicationInstance::HandOver::ThisProcess:
        return std::nullopt;
    case ApplicationInstance::HandOver::HandedOver:
        return 0;
    case ApplicationInstance::HandOver::NotRunning:
        break;
    }
    // Quitting never starts KIVO: none running is what was asked for.
    if (command == ApplicationInstance::Command::Quit) {
        printTo(stdout, QCoreApplication::translate("CommandLine", "KIVO is not running."));
        return 0;
    }
    printTo(stderr, QStringLiteral("kivo: ") + notStarted);
    return 1;
}
