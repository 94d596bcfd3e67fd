#pragma once

#include "PopoverSize.h"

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

    static StoredSettings load(const QSettings &settings);
    // Writes every preference under its key; the caller decides when the file is synced.
    void save(QSettings &settings) const;

    bool operator==(const StoredSettings &) const = default;
};
