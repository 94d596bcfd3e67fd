#pragma once

#include "KIVOError.h"

#include <QNetworkReply>
#include <QString>

#include <expected>
#include <variant>

// A failure of the network layer, passed on unchanged: the reply's error code and Qt's text for it.
struct TransportError {
    QNetworkReply::NetworkError code = QNetworkReply::UnknownNetworkError;
    QString text;
    bool operator==(const TransportError &) const = default;
};

// A body that does not have the expected shape: what was wrong, and where ("data.messages[2].role").
struct DecodingError {
    QString what;
    QString where;
    bool operator==(const DecodingError &) const = default;
};

// Any failure of a client operation. description() is what the user sees; diagnostic() is the log form.
class ClientError {
public:
    ClientError(KIVOError error) : m_error(std::move(error)) {}
    ClientError(TransportError error) : m_error(std::move(error)) {}
    ClientError(DecodingError error) : m_error(std::move(error)) {}

    const KIVOError *kivoError() const { return std::get_if<KIVOError>(&m_error); }
    const TransportError *transportError() const { return std::get_if<TransportError>(&m_error); }
    const DecodingError *decodingError() const { return std::get_if<DecodingError>(&m_error); }

    QString description() const;
    QString diagnostic() const;

    bool operator==(const ClientError &) const = default;

private:
    std::variant<KIVOError, TransportError, DecodingError> m_error;
};

template <typename T> using Result = std::expected<T, ClientError>;
