#pragma once

#include <QString>
#include <QVariantMap>

// What a launcher hands a program so that the desktop lets its window take the focus: an xdg-activation
// token on Wayland, a startup-notification id on X11. A launch that finds KIVO running passes it on to the
// running process with its command.
struct LaunchToken {
    QString activationToken; // XDG_ACTIVATION_TOKEN, platform data "activation-token"
    QString startupId;       // DESKTOP_STARTUP_ID, platform data "desktop-startup-id"

    bool isEmpty() const { return activationToken.isEmpty() && startupId.isEmpty(); }

    // The launcher's variables. Read them before the QGuiApplication exists: on X11 Qt takes
    // DESKTOP_STARTUP_ID for itself when it connects to the display.
    static LaunchToken fromEnvironment();
    // Unsets the launcher's variables, so that programs started later (a browser opened from a link) do not
    // present a token that was meant for KIVO.
    static void clearEnvironment();

    // The platform data of org.freedesktop.Application's methods.
    static LaunchToken fromPlatformData(const QVariantMap &platformData);
    QVariantMap toPlatformData() const;

    friend bool operator==(const LaunchToken &, const LaunchToken &) = default;
};
