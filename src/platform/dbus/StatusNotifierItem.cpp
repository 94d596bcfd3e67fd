/*
 * Puts a tray item and its menu on the session bus and passes what hosts do with it on to the
 * application as signals. publish() has to succeed before registerWithWatcher() has any effect,
 * and the watcher is told just the item's bus name. Icon and activation token are kept as state:
 * hosts read the icon through properties, and a token waits for the activation that follows it.
 */
#include "StatusNotifierItem.h"

#include "DBusMenu.h"
#include "Log.h"

#include "StatusNotifierTypes.h"
#include <QCoreApplication>

#include <QCoro/QCoroDBusPendingReply>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingReply>
#include <QPointer>

namespace {

const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");
const QString &watcherService = StatusNotifierWatcher::service;
const QString &watcherPath = StatusNotifierWatcher::path;

// Items of one process are told apart by a number that is never used twice.
int s_itemsMade = 0;

} // namespace

// The counter is raised before use, so process 4321 names its first item
// org.kde.StatusNotifierItem-4321-1.
StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, const QString &title, QList<QAction *> menu,
                                       QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_title(title),
      m_serviceName(QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(++s_itemsMade)),
      m_menu(new DBusMenu(std::move(menu), this)) {
    qDBusRegisterMetaType<StatusNotifierIcon>();
    qDBusRegisterMetaType<QList<StatusNotifierIcon>>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!m_published)
        return;
    // The name goes first, so hosts see the item end before its objects stop answering.
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(menuPath);
    m_bus.unregisterObject(itemPath);
}

QDBusObjectPath StatusNotifierItem::menu() const {
    return QDBusObjectPath(menuPath);
}

bool StatusNotifierItem::publish() {
    constexpr auto exported = QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties;
    // Objects first, the name last: once the name appears, both paths already answer. Since a
    // refusal stops the chain, a failed attempt has not taken the name, and only the objects have
    // to be withdrawn.
    m_published = m_bus.registerObject(itemPath, this, exported) && m_bus.registerObject(menuPath, m_menu, exported) &&
                  m_bus.registerService(m_serviceName);
    if (!m_published) {
        kivoLog(QStringLiteral("Tray item not published on the session bus: %1").arg(m_bus.lastError().message()));
        m_bus.unregisterObject(menuPath);
        m_bus.unregisterObject(itemPath);
    }
    return m_published;
}

void StatusNotifierItem::registerWithWatcher() {
    if (m_published)
        tellWatcher();
}

QCoro::Task<> StatusNotifierItem::tellWatcher() {
    // An item taken down meanwhile has nothing left to report.
    QPointer<StatusNotifierItem> self(this);
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    const QDBusPendingReply<> reply = co_await QDBusPendingReply<>(m_bus.asyncCall(call));
    if (self && reply.isError())
        kivoLog(QStringLiteral("The tray's watcher did not take KIVO's item: %1").arg(reply.error().message()));
}

void StatusNotifierItem::setIcon(const QString &name, const QList<StatusNotifierIcon> &pixmaps) {
    m_iconName = name;
    m_pixmaps = pixmaps;
    // The signal carries no data and hosts read the icon properties again, so both fields are set
    // before it.
    if (m_published)
        Q_EMIT NewIcon();
}

void StatusNotifierItem::Activate(int x, int y) {
    // Taking the token also clears it, so a later activation without a fresh one passes an empty
    // string instead of a used token.
    Q_EMIT activated(QPoint(x, y), std::exchange(m_activationToken, QString()));
}

void StatusNotifierItem::SecondaryActivate(int x, int y) {
    Activate(x, y);
}

void StatusNotifierItem::ContextMenu(int x, int y) {
    Q_EMIT contextMenuRequested(QPoint(x, y));
}

void StatusNotifierItem::Scroll(int, const QString &) {}

void StatusNotifierItem::ProvideXdgActivationToken(const QString &token) {
    m_activationToken = token;
}
