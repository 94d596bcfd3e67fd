#pragma once

#include "PopoverSize.h"
#include "ProxySettings.h"

#include <QSettings>
#include <QtGlobal>

// The user's preferences as the preferences file keeps them, each with its value for a first start.
// Values that are missing or cannot be read give that value, so a file edited by hand never stops the app.
struct StoredSettings {
    PopoverSize::Size popoverSize = PopoverSize::Medium;
    bool notificationsEnabled = true;
    bool launchAtLogin = false;
    bool hotkeyEnabled = false;
    // ⌘⇧M. A stored key code 0 (the A key) stands for "no shortcut stored" and gives both back.
    quint32 hotkeyKeyCode = 46;
    quint32 hotkeyModifiers = 768;
    // How requests reach the service. The password is not here: it lives in the secret store. A manual
    // proxy is kept as typed, a port out of range included, so that nothing typed is lost.
    ProxySettings::Mode proxyMode = ProxySettings::Mode::System;
    ProxySettings::Type proxyType = ProxySettings::Type::Http;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;

    static StoredSettings load(const QSettings &settings);
    // Writes every preference under its key; the caller decides when the file is synced.
    void save(QSettings &settings) const;

    // The proxy settings these preferences hold, with the given password.
    ProxySettings proxy(const QString &password) const;

    bool operator==(const StoredSettings &) const = default;
};
