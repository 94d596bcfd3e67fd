/*
 * Words the same advice twice, for the panel and for the log, each time choosing between the bound
 * shortcut and the toggle command.
 */
#include "NoTrayNotice.h"

#include <QCoreApplication>

QString NoTrayNotice::panelText(const std::optional<QString> &shortcut, const QString &command) {
    // Only the presence of a value counts: an empty text would still choose this sentence, so
    // callers pass nothing when no shortcut is bound.
    if (shortcut)
        //: %1 is a key combination such as ⌃⇧K
        return QCoreApplication::translate("NoTrayNotice",
                                           "This desktop shows no tray icon. Press %1 to open KIVO again.")
            .arg(*shortcut);
    //: %1 is the program's name; "toggle" is part of the command and stays as it is
    return QCoreApplication::translate("NoTrayNotice",
                                       "This desktop shows no tray icon. To open KIVO again, bind the command \"%1 "
                                       "toggle\" to a key in the desktop's keyboard settings.")
        .arg(command);
}

// Unlike the panel's text this one is not translated, so the log reads the same in every language.
QString NoTrayNotice::logLine(const std::optional<QString> &shortcut, const QString &command) {
    if (shortcut)
        return QStringLiteral("No tray on this desktop: the panel opens once now. KIVO stays reachable with the "
                              "shortcut %1.")
            .arg(*shortcut);
    return QStringLiteral("No tray on this desktop: the panel opens once now. KIVO stays reachable with the command "
                          "\"%1 toggle\", bound to a key in the desktop's keyboard settings.")
        .arg(command);
}
