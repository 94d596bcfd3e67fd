#pragma once

#include <QString>

#include <optional>

// What KIVO tells the user when the desktop shows no tray icon at all: how to reach the panel
// again, by the shortcut when the desktop has bound it, else by a command to bind in the desktop's
// keyboard settings.
class NoTrayNotice {
public:
    NoTrayNotice() = delete;

    // shortcut: the shortcut's display text when it is bound. command: the program's command.
    // The line shown in the panel.
    static QString panelText(const std::optional<QString> &shortcut, const QString &command);
    // The log line.
    static QString logLine(const std::optional<QString> &shortcut, const QString &command);
};
