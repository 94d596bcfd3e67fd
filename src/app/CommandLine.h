#pragma once

#include "ApplicationInstance.h"

#include <QString>
#include <QStringList>

#include <expected>

// The command line: `kivo [toggle|settings|quit]`, `--help`, `--version`.
class CommandLine {
public:
    // The command asked for, or what is wrong with the arguments. --help, --version and unknown options
    // are answered here, and end the process, as QCommandLineParser does.
    static std::expected<ApplicationInstance::Command, QString> parse(const QStringList &arguments);
};
