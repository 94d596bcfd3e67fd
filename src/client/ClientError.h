#pragma once

#include "KIVOError.h"

#include <QNetworkReply>
#include <QString>
#include <QtGlobal>

#include <expected>
#include <variant>

// The client's own texts for failures of the network layer. TransportError::text and the log hold them in
// English; ClientError::description() shows them in the user's language.
namespace TransportText {
inline constexpr const char *timedOut = QT_TRANSLATE_NOOP("TransportError", "The request timed out");
inline constexpr const char *tooLarge = QT_TRANSLATE_NOOP("TransportError", "The response is too large");
inline constexpr const char *lineBreakInKey =
    QT_TRANSLATE_NOOP("TransportError", "The API key contains a line break and cannot be sent");
//: %1 is the network library's reason, such as "Decompression failed"
inline constexpr const char *unreadable =
    QT_TRANSLATE_NOOP("TransportError", "The server's answer could not be read: %1");
} // namespace TransportText

// A failure of the network layer, passed on unchanged: the reply's error code and Qt's text for it (or one of
// TransportText).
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

    // In the user's language, where the text is KIVO's own.
    QString description() const;
    // In English, where the text is KIVO's own.
    QString diagnostic() const;

    bool operator==(const ClientError &) const = default;

private:
    std::variant<KIVOError, TransportError, DecodingError> m_error;
};

template <typename T> using Result = std::expected<T, ClientError>;
