#pragma once

#include "StatusNotifierTypes.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

class DBusMenu;
class QAction;

// The application's tray item on the session bus, as StatusNotifierItem hosts (panels, bars) read
// it: a bus name of its own, the item at /StatusNotifierItem and its menu at /MenuBar. It lives
// while a host shows it; destroying it takes the name and the objects off the bus, which hosts
// take as the item's end.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ id CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QList<StatusNotifierIcon> IconPixmap READ iconPixmap)
    Q_PROPERTY(StatusNotifierToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)

public:
    // title is the item's Id, Title and tooltip; menu the actions its menu offers.
    StatusNotifierItem(QDBusConnection bus, const QString &title, QList<QAction *> menu, QObject *parent = nullptr);
    ~StatusNotifierItem() override;

    // Puts the item and its menu on the bus under the item's own name; false (and logged) when the
    // bus refuses.
    bool publish();
    // Tells the watcher on the bus about the item, again whenever a new watcher has appeared.
    void registerWithWatcher();

    // The icon: a name from the icon theme (empty when the theme has none) and images of a few
    // sizes for hosts that cannot find the name.
    void setIcon(const QString &name, const QList<StatusNotifierIcon> &pixmaps);

    QString serviceName() const { return m_serviceName; }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return m_title; }
    QString title() const { return m_title; }
    QString status() const { return QStringLiteral("Active"); }
    QString iconName() const { return m_iconName; }
    QList<StatusNotifierIcon> iconPixmap() const { return m_pixmaps; }
    StatusNotifierToolTip toolTip() const { return {QString(), {}, m_title, QString()}; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const;

public Q_SLOTS:
    // What hosts call. Positions are the host's: on the screen for most, within the icon for some,
    // 0, 0 for those that know none.
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString &orientation);
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString &token);

Q_SIGNALS:
    Q_SCRIPTABLE void NewIcon();

    // For the application: a primary or secondary activation with the host's position and the
    // activation token the host provided for it (empty when none).
    void activated(const QPoint &position, const QString &activationToken);
    // A host that draws no menu of its own asks for it at this position.
    void contextMenuRequested(const QPoint &position);

private:
    QCoro::Task<> tellWatcher();

    QDBusConnection m_bus;
    QString m_title;
    QString m_serviceName;
    DBusMenu *m_menu;
    QString m_iconName;
    QList<StatusNotifierIcon> m_pixmaps;
    QString m_activationToken;
    bool m_published = false;
};
