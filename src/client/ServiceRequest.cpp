/*
 * Turns a request description into a Qt request carrying the key, the redirect rule and the TLS
 * floor. The method, body, timeout and size cap are not applied here and stay with the caller.
 */
#include "ServiceRequest.h"

#include <QSslConfiguration>

QUrl ServiceRequest::url(const QString &origin) const {
    QUrl url(origin + path);
    // Replaces any query already in the path, so it is set only when there is one.
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

QNetworkRequest ServiceRequest::toNetworkRequest(const QString &origin, const QString &apiKey) const {
    QNetworkRequest request(url(origin));
    request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());
    if (jsonContentType)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Qt's default follows redirects to any host with every header: the key must stay with the origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (request.url().scheme() == QLatin1String("https")) {
        // A copy of the default, so the TLS floor holds for this request alone.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        request.setSslConfiguration(tls);
    }
    return request;
}
