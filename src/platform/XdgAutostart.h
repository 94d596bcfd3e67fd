#pragma once

#include "LoginItem.h"

#include <QString>

// Launch at login on freedesktop desktops: a desktop entry in $XDG_CONFIG_HOME/autostart, written to
// register and removed to unregister.
class XdgAutostart : public LoginItem {
public:
    // appId names the entry file (<appId>.desktop); executable is the absolute path the entry starts.
    XdgAutostart(QString appId, QString executable);

    std::expected<void, QString> setEnabled(bool enabled) override;

    QString entryPath() const;
    // The entry's text; Exec holds the executable quoted and escaped as the Desktop Entry format asks.
    QString entryText() const;

private:
    QString m_appId;
    QString m_executable;
};
