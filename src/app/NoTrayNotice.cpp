#include "NoTrayNotice.h"

QString NoTrayNotice::panelText(const std::optional<QString> &shortcut, const QString &command) {
    if (shortcut)
        return QStringLiteral("This desktop shows no tray icon. Press %1 to open KIVO again.").arg(*shortcut);
    return QStringLiteral("This desktop shows no tray icon. To open KIVO again, bind the command \"%1 toggle\" to "
                          "a key in the desktop's keyboard settings.")
        .arg(command);
}

QString NoTrayNotice::logLine(const std::optional<QString> &shortcut, const QString &command) {
    if (shortcut)
        return QStringLiteral("No tray on this desktop: the panel opens once now. KIVO stays reachable with the "
                              "shortcut %1.")
            .arg(*shortcut);
    return QStringLiteral("No tray on this desktop: the panel opens once now. KIVO stays reachable with the command "
                          "\"%1 toggle\", bound to a key in the desktop's keyboard settings.")
        .arg(command);
}
