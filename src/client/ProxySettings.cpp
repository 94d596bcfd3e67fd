/*
 * Checks the user's proxy choice and turns it into the Qt proxies for a URL. The loopback test
 * comes before the mode, so it overrides even a manual proxy.
 */
#include "ProxySettings.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>

std::optional<QString> ProxySettings::problem() const {
    if (mode != Mode::Manual)
        return std::nullopt;
    // A host of spaces alone counts as missing, as proxiesFor() trims it too.
    if (host.trimmed().isEmpty())
        return tr("The proxy needs a host name");
    if (port < 1 || port > 65535)
        return tr("The proxy port must be a number from 1 to 65535");
    return std::nullopt;
}

QList<QNetworkProxy> ProxySettings::proxiesFor(const QUrl &url) const {
    if (isLoopback(url))
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    switch (mode) {
    case Mode::System:
        // The environment's http_proxy, https_proxy, all_proxy and no_proxy, and through libproxy the
        // desktop's own settings.
        return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    case Mode::None:
        break;
    case Mode::Manual:
        // The cast keeps only 16 bits of the port, so problem() must have returned nothing first:
        // 65537 would become 1.
        return {QNetworkProxy(type == Type::Socks5 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                              host.trimmed(), quint16(port), user, password)};
    }
    return {QNetworkProxy(QNetworkProxy::NoProxy)};
}

QNetworkProxy ProxySettings::proxyFor(const QUrl &url) const {
    const QList<QNetworkProxy> proxies = proxiesFor(url);
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

bool ProxySettings::isLoopback(const QUrl &url) {
    QString host = url.host();
    // A fully qualified "localhost." must match like "localhost".
    if (host.endsWith(u'.'))
        host.chop(1);
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
