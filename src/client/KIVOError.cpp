#include "KIVOError.h"

#include <QCoreApplication>

KIVOError::KIVOError(Kind kind, int statusCode, QString message)
    : m_kind(kind), m_statusCode(statusCode), m_message(std::move(message)) {}

KIVOError KIVOError::httpError(int statusCode) {
    return KIVOError(Kind::HttpError, statusCode, {});
}

KIVOError KIVOError::apiError(const QString &message) {
    return KIVOError(Kind::ApiError, 0, message);
}

KIVOError KIVOError::invalidResponse() {
    return KIVOError(Kind::InvalidResponse, 0, {});
}

QString KIVOError::description() const {
    switch (m_kind) {
    case Kind::HttpError:
        //: %1 is the HTTP status code
        return QCoreApplication::translate("KIVOError", "HTTP error: %1").arg(m_statusCode);
    case Kind::ApiError:
        // The service's own message passes as it is; only KIVO's stand-ins for a missing one have translations.
        return QCoreApplication::translate("KIVOError", m_message.toUtf8().constData());
    case Kind::InvalidResponse:
        break;
    }
    return QCoreApplication::translate("KIVOError", "Invalid response from server");
}

namespace {
// The message comes from the service: escape it so the quoted form stays one log line and unambiguous.
QString quoted(const QString &text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    out += u'"';
    return out;
}
} // namespace

QString KIVOError::diagnostic() const {
    switch (m_kind) {
    case Kind::HttpError:
        return QStringLiteral("httpError(%1)").arg(m_statusCode);
    case Kind::ApiError:
        return QStringLiteral("apiError(") + quoted(m_message) + u')';
    case Kind::InvalidResponse:
        break;
    }
    return QStringLiteral("invalidResponse");
}
