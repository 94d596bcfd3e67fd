/*
 * Decides whether a failed request is the proxy's fault and words it for the user. needsProbe()
 * picks the codes that leave this open. describe() then weighs the evidence in order: the proxy in
 * use, Qt's own proxy codes, the probe's result, and last the unknown errors.
 */
#include "ProxyFailure.h"

bool ProxyFailure::needsProbe(QNetworkReply::NetworkError code) {
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return false;
    }
}

std::optional<TransportError> ProxyFailure::describe(const TransportError &error, const QNetworkProxy &proxy,
                                                     Probe probe) {
    // With no proxy of its own named here, the failure cannot be put down to one, whatever the
    // code or probe says.
    if (proxy.type() == QNetworkProxy::NoProxy || proxy.type() == QNetworkProxy::DefaultProxy)
        return std::nullopt;
    const TransportError refused{QNetworkReply::ProxyConnectionRefusedError, tr("The proxy refused the connection")};
    const TransportError closed{QNetworkReply::ProxyConnectionClosedError, tr("The proxy closed the connection")};
    const TransportError notFound{QNetworkReply::ProxyNotFoundError, tr("The proxy could not be found")};
    const TransportError noAnswer{QNetworkReply::ProxyTimeoutError, tr("The proxy did not answer")};
    switch (error.code) {
    case QNetworkReply::ProxyConnectionRefusedError:
        return refused;
    case QNetworkReply::ProxyConnectionClosedError:
        return closed;
    case QNetworkReply::ProxyNotFoundError:
        return notFound;
    case QNetworkReply::ProxyTimeoutError:
        return noAnswer;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        // No user name means no credentials were set, so the user is told to give them; otherwise
        // the ones given were turned down.
        if (proxy.user().isEmpty())
            return TransportError{error.code, tr("The proxy asks for a user name and password")};
        return TransportError{error.code, tr("The proxy did not accept the user name and password")};
    default:
        break;
    }
    // The probe outranks the original code: an UnknownNetworkError with Probe::Refused becomes
    // ProxyConnectionRefusedError. With Probe::Reached, a ConnectionRefusedError falls through to
    // the end and gives nothing, so the caller's own error stands.
    switch (probe) {
    case Probe::Refused:
        return refused;
    case Probe::NotFound:
        return notFound;
    case Probe::Unreachable:
        return noAnswer;
    case Probe::Reached:
    case Probe::NotRun:
        break;
    }
    // The proxy was there, yet its socket failed: what went wrong is Qt's to say, and whose is the proxy's.
    if (error.code == QNetworkReply::UnknownNetworkError || error.code == QNetworkReply::UnknownProxyError)
        return TransportError{QNetworkReply::UnknownProxyError, tr("The proxy failed: %1").arg(error.text)};
    return std::nullopt;
}
