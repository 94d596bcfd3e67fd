#pragma once

#include "ClientError.h"

#include <QByteArray>
#include <QNetworkReply>

#include <expected>
#include <optional>

// What the service sent back: the status code (absent when the answer was not an HTTP response)
// and the whole body.
struct ServiceAnswer {
    std::optional<int> status;
    QByteArray body;

    // Sorts a finished reply, whose body was read as it arrived, into a transport failure or an answer.
    // Qt reports HTTP error statuses as reply errors too; those are answers, judged by their status code
    // like any other.
    static std::expected<ServiceAnswer, TransportError> fromReply(const QNetworkReply &reply, QByteArray body);
};
