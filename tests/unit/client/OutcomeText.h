#pragma once

#include "ClientError.h"
#include "Message.h"

#include <QList>
#include <QString>

// One line per outcome, so tables can state what an operation must give:
// "ok: <value>", the error's diagnostic for the client's own errors ("httpError(404)",
// "invalidResponse", "apiError(\"...\")"), "transport: <text>", or "decoding: <member>".
inline QString errorText(const ClientError &error) {
    if (error.kivoError())
        return error.diagnostic();
    if (const auto *transport = error.transportError())
        return QStringLiteral("transport: ") + transport->text;
    return QStringLiteral("decoding: ") + error.decodingError()->where;
}

inline QString valueText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

inline QString valueText(const QString &value) {
    return value;
}

inline QString valueText(const QList<Message> &messages) {
    return QStringLiteral("%1 messages").arg(messages.size());
}

template <typename T> QString outcomeText(const Result<T> &result) {
    if (!result)
        return errorText(result.error());
    if constexpr (std::is_void_v<T>)
        return QStringLiteral("ok");
    else
        return QStringLiteral("ok: ") + valueText(*result);
}
