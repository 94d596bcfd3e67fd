#pragma once

#include "LoginItem.h"

#include <QString>

#include <optional>

// Launch at login on freedesktop desktops: a desktop entry in $XDG_CONFIG_HOME/autostart, written to
// register and removed to unregister. KIVO marks the entries it writes (X-KIVO-Managed=true) and replaces or
// removes only those, and the unmarked ones of earlier versions: an entry of the user's own at that path, or a
// link, is left as it is and the change fails saying so.
class XdgAutostart : public LoginItem {
public:
    // appId names the entry file (<appId>.desktop); executable is the absolute path of the running program.
    XdgAutostart(QString appId, QString executable);

    // Also removes the entry that versions before the application id wrote (autostart/kivo.desktop), so a
    // login never starts KIVO twice or from an old build folder.
    std::expected<void, LocalizedText> setEnabled(bool enabled) override;

    QString entryPath() const;
    // The entry's text. Exec runs the installed command by name, as the installed desktop file does, when
    // that name on PATH is this very program; any other copy (a build folder) runs by its absolute path.
    // Exec is quoted and escaped as the Desktop Entry format asks.
    QString entryText() const;

private:
    QString command() const;
    // Nothing when the path is free or holds an entry KIVO wrote; otherwise why KIVO leaves it alone.
    std::optional<LocalizedText> foreignEntry(const QString &path) const;

    QString m_appId;
    QString m_executable;
};
