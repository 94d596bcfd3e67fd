#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <chrono>

// One request to the service, in the template every operation shares.
struct ServiceRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    QString path;
    // Only the history call has a query.
    QUrlQuery query;
    // Every request but the health check declares a JSON body type.
    bool jsonContentType = true;
    // The whole request, from sending to the last byte of the answer, must take no longer.
    std::chrono::milliseconds timeout{0};
    // The answer's body may be no larger (ServiceLimits).
    qint64 maxBodyBytes = 0;
    QByteArray body;

    // The origin text followed by the path, as text: the origin is not checked or normalised.
    QUrl url(const QString &origin) const;
    QNetworkRequest toNetworkRequest(const QString &origin, const QString &apiKey) const;
};
