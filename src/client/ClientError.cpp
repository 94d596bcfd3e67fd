#include "ClientError.h"

namespace {
const QString decodingPrefix = QStringLiteral("Could not read the server's answer: ");
}

QString ClientError::description() const {
    if (const auto *error = kivoError())
        return error->description();
    if (const auto *error = transportError())
        return error->text;
    const DecodingError &error = std::get<DecodingError>(m_error);
    if (error.where.isEmpty())
        return decodingPrefix + error.what;
    return decodingPrefix + error.where + u' ' + error.what;
}

QString ClientError::diagnostic() const {
    if (const auto *error = kivoError())
        return error->diagnostic();
    return description();
}
