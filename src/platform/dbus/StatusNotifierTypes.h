#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

class QImage;

// Where the session's StatusNotifierWatcher is found on the bus.
namespace StatusNotifierWatcher {
inline const QString service = QStringLiteral("org.kde.StatusNotifierWatcher");
inline const QString path = QStringLiteral("/StatusNotifierWatcher");
} // namespace StatusNotifierWatcher

// One image of a tray item's icon as StatusNotifierItem hosts read it: ARGB32 pixels in network
// byte order, row by row.
struct StatusNotifierIcon {
    int width = 0;
    int height = 0;
    QByteArray pixels;

    static StatusNotifierIcon fromImage(const QImage &image);
};

// A tray item's tooltip: an icon (by name or images), a title and a body.
struct StatusNotifierToolTip {
    QString iconName;
    QList<StatusNotifierIcon> icons;
    QString title;
    QString body;
};

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierIcon &icon);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierIcon &icon);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip);

Q_DECLARE_METATYPE(StatusNotifierIcon)
Q_DECLARE_METATYPE(StatusNotifierToolTip)
