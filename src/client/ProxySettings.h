#pragma once

#include <QCoreApplication>
#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>

#include <optional>

// How requests reach the service: through the desktop's proxy (the default), directly, or through a
// proxy the user names. Whatever the choice, a loopback origin is always reached directly.
class ProxySettings {
    Q_DECLARE_TR_FUNCTIONS(ProxySettings)

public:
    enum class Mode { System, None, Manual };
    enum class Type { Http, Socks5 };

    Mode mode = Mode::System;
    Type type = Type::Http;
    QString host;
    int port = 0;
    // Both optional; the password lives in the secret store.
    QString user;
    QString password;

    // Why a manual proxy cannot be used as it is set (no host, a port out of range); nothing otherwise.
    std::optional<QString> problem() const;
    // The proxies a request to url may take, in Qt's order of preference; NoProxy alone for a direct one.
    QList<QNetworkProxy> proxiesFor(const QUrl &url) const;
    // The proxy a request to url goes through, as Qt picks it: the first one offered.
    QNetworkProxy proxyFor(const QUrl &url) const;

    // localhost, *.localhost and the loopback addresses: nothing on the way to them is a proxy's business.
    static bool isLoopback(const QUrl &url);

    bool operator==(const ProxySettings &) const = default;
};
