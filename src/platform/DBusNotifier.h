#pragma once

#include "Notifier.h"

#include <QString>

// Desktop notifications through org.freedesktop.Notifications on the session bus. The call is sent
// without waiting, so a missing daemon costs nothing. The daemon assigns its own id; ours only
// appears in the debug output of the logging category "kivo.notifications".
class DBusNotifier : public Notifier {
public:
    // desktopEntry: the application id (the .desktop file's name without suffix), also used as icon name.
    explicit DBusNotifier(QString desktopEntry);

    void notify(const QString &identifier, const QString &title, const QString &body) override;

private:
    QString m_desktopEntry;
};
