#pragma once

#include <QString>
#include <QtGlobal>

// KIVO's windows need a display server. Where Qt cannot reach one it ends the process with an abort (and a core
// file); KIVO says so in one line on standard error and ends with exit status 1 instead.
class DisplayGuard {
public:
    // Why no window can be shown, judged before Qt tries: neither DISPLAY nor WAYLAND_DISPLAY is set, and no
    // platform that needs neither was chosen (QT_QPA_PLATFORM, -platform). Empty when a display may be there.
    static QString missingDisplay(int argc, char **argv);

    // The line for a display that cannot be reached; %1 is Qt's reason.
    static constexpr const char *failureLine = QT_TRANSLATE_NOOP("DisplayGuard", "kivo: cannot start KIVO: %1");

    // Held while the application object connects to the display: Qt's fatal error there becomes the line
    // failureLine ("kivo: cannot start KIVO: <Qt's reason>", translated by the caller, as no application object
    // exists yet) and exit status 1. Qt's other messages meanwhile are passed on when the guard ends.
    explicit DisplayGuard(const QString &failureLine);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};
