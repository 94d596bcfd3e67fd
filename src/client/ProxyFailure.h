#pragma once

#include "ClientError.h"

#include <QCoreApplication>
#include <QNetworkProxy>

#include <optional>

// Words for a request that failed on its way through a proxy, so that the user learns it was the proxy.
//
// Qt names some of these failures itself (the Proxy… errors), but not all: through an HTTP proxy the proxy
// is the only peer, so its refusal comes as a plain ConnectionRefusedError, and for a SOCKS5 proxy or a
// tunnel through an HTTP proxy Qt 6.4 loses the socket's own error and reports UnknownNetworkError. For
// those a connection of KIVO's own to the proxy (the probe) tells whether the proxy could be reached.
class ProxyFailure {
    Q_DECLARE_TR_FUNCTIONS(ProxyFailure)

public:
    // What the probe found.
    enum class Probe { NotRun, Reached, Refused, NotFound, Unreachable };

    // Whether the failure code leaves open if the proxy was to blame, so that the probe should decide.
    static bool needsProbe(QNetworkReply::NetworkError code);
    // The failure as the user reads it when the proxy was to blame; nothing when it was not.
    static std::optional<TransportError> describe(const TransportError &error, const QNetworkProxy &proxy, Probe probe);
};
