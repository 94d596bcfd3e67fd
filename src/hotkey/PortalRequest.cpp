/*
 * Listens for the portal's Response from construction on and keeps the first accepted answer until
 * answer() collects it. A caller constructs the object, makes its call with path(), passes the
 * returned path to follow(), then awaits answer().
 */
#include "PortalRequest.h"

#include <QCoro/QCoroSignal>
#include <QDBusMessage>

namespace {
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString responseSignal = QStringLiteral("Response");
} // namespace

PortalRequest::PortalRequest(QDBusConnection bus, QString portalOwner, const QString &handleToken)
    : m_bus(std::move(bus)), m_portalOwner(std::move(portalOwner)) {
    // A request path holds the caller's unique bus name without its colon and with underscores for
    // dots: ":1.42" becomes "1_42".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    m_path = QStringLiteral("%1/request/%2/%3").arg(portalPath, sender, handleToken);
    subscribe();
}

PortalRequest::~PortalRequest() {
    unsubscribe();
}

void PortalRequest::follow(const QString &path) {
    if (path == m_path || path.isEmpty())
        return;
    unsubscribe();
    m_path = path;
    subscribe();
}

QCoro::Task<PortalRequest::Answer> PortalRequest::answer() {
    // An answer that has already come is returned at once; answered() is not emitted again, so
    // waiting for it then would never end.
    if (!m_answer)
        co_await qCoro(this, &PortalRequest::answered);
    co_return *m_answer;
}

void PortalRequest::onResponse(uint response, const QVariantMap &results) {
    // Signals are matched by path only: someone else on the bus could send one.
    if (m_answer || !calledFromDBus() || message().service() != m_portalOwner)
        return;
    // Stored before answered() is emitted, because the resumed answer() reads it.
    m_answer = Answer{response, results};
    unsubscribe();
    Q_EMIT answered();
}

void PortalRequest::subscribe() {
    m_bus.connect(QString(), m_path, requestInterface, responseSignal, this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::unsubscribe() {
    m_bus.disconnect(QString(), m_path, requestInterface, responseSignal, this, SLOT(onResponse(uint, QVariantMap)));
}
