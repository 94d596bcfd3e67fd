#pragma once

#include "LaunchToken.h"

class QWindow;

// Brings a window to the front for a launch (a command, a notification click), so that the desktop gives it
// the keyboard although another application had it: on Wayland with the launch's xdg-activation token, on
// X11 with its startup-notification id.
class WindowActivation {
public:
    // Before show(): on X11 marks the window as the launch's (_NET_STARTUP_ID), so the window manager judges
    // its focus by the launch's time rather than by our last input event.
    static void prepare(QWindow *window, const LaunchToken &token);
    // After show(): raises the window and asks for the focus with the token; on X11 it also ends the
    // launcher's busy feedback.
    static void activate(QWindow *window, const LaunchToken &token);

    // The launch's busy feedback on X11 ends ("remove" in the startup-notification protocol) though no
    // window of ours shows for it.
    static void complete(const LaunchToken &token);

    // The "remove" message of the startup-notification protocol for a startup id, its value quoted where
    // needed; empty for an id that is no text a launcher makes (too long, control characters).
    static QByteArray removeMessage(const QString &startupId);
};
