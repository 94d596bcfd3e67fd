#pragma once

#include <QString>

// KIVO's windows need a display server. Where Qt cannot reach one it ends the process with an abort (and a core
// file); KIVO says so in one line on standard error and ends with exit status 1 instead.
class DisplayGuard {
public:
    // Why no window can be shown, judged before Qt tries: neither DISPLAY nor WAYLAND_DISPLAY is set, and no
    // platform that needs neither was chosen (QT_QPA_PLATFORM, -platform). Empty when a display may be there.
    static QString missingDisplay(int argc, char **argv);

    // Held while the application object connects to the display: Qt's fatal error there becomes the line
    // "kivo: cannot start KIVO: <Qt's reason>" and exit status 1. Qt's other messages meanwhile are passed on
    // when the guard ends.
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
