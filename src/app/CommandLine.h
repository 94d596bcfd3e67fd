#pragma once

#include "ApplicationInstance.h"

#include <QString>
#include <QStringList>

#include <expected>
#include <optional>

// The command line: `kivo [toggle|settings|quit]`, `--help`, `--version`, and what a launch reports.
class CommandLine {
public:
    // The command asked for, or what is wrong with the arguments. --help, --version and unknown options
    // are answered here, and end the process, as QCommandLineParser does.
    static std::expected<ApplicationInstance::Command, QString> parse(const QStringList &arguments);

    // Writes "kivo: <error> (see kivo --help)" for arguments parse() refused; the exit status.
    static int refuse(const QString &error);

    // What a launch's hand-over came to, written to standard output or error: the exit status, or nothing when
    // this process goes on as KIVO. notStarted says why a launch that found no KIVO did not start one.
    static std::optional<int> finish(ApplicationInstance::Command command,
                                     const std::expected<ApplicationInstance::HandOver, QString> &handOver,
                                     const QString &notStarted = QString());
};
