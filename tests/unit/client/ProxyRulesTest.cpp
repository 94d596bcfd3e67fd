/*
 * Tests the proxy rules as plain data in, text or proxy out. The result of a probe is handed in as
 * a table value, so failure texts are checked without contacting a proxy. Three of the slots are
 * table-driven: QTest calls the slot with the _data suffix first, then runs its partner once per
 * row, and the column names must match the QFETCH names. The remaining slots check lists of error
 * codes and the proxy picked for remote and loopback addresses. Only the system proxy check
 * depends on the process environment.
 */
#include "ProxyFailure.h"
#include "ProxySettings.h"

#include <QTest>

// Table cells are stored as QVariant, so both types need a meta type before addColumn and QFETCH
// can use them. The macro has to stand at global scope, hence ahead of the unnamed namespace.
Q_DECLARE_METATYPE(ProxyFailure::Probe)
Q_DECLARE_METATYPE(ProxySettings)

namespace {
using Probe = ProxyFailure::Probe;
using Code = QNetworkReply::NetworkError;

const QNetworkProxy httpProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example"), 3128);
// Carries a login, which httpProxy lacks: the two rows for ProxyAuthenticationRequiredError expect
// different texts for the two proxies.
const QNetworkProxy socksWithLogin(QNetworkProxy::Socks5Proxy, QStringLiteral("proxy.example"), 1080,
                                   QStringLiteral("kivo"), QStringLiteral("secret"));

// Type, user and password keep their defaults. The port is an int so that a row can pass 65536,
// which a 16-bit port would wrap to 0.
ProxySettings manual(const QString &host, int port) {
    ProxySettings settings;
    settings.mode = ProxySettings::Mode::Manual;
    settings.host = host;
    settings.port = port;
    return settings;
}
} // namespace

// Which proxy a request takes, and how a failure on the way through one is told.
class ProxyRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void failureTexts_data() {
        // The enum travels as an int, so each row casts it and failureTexts() casts it back. The
        // column type must match the QFETCH type exactly.
        QTest::addColumn<int>("code");
        QTest::addColumn<QNetworkProxy>("proxy");
        QTest::addColumn<Probe>("probe");
        // Empty: the failure is not the proxy's, and Qt's text stays.
        QTest::addColumn<QString>("text");

        const QNetworkProxy direct(QNetworkProxy::NoProxy);
        // Qt's own proxy errors need no probe.
        QTest::newRow("refused") << int(Code::ProxyConnectionRefusedError) << httpProxy << Probe::NotRun
                                 << "The proxy refused the connection";
        QTest::newRow("closed") << int(Code::ProxyConnectionClosedError) << httpProxy << Probe::NotRun
                                << "The proxy closed the connection";
        QTest::newRow("not found") << int(Code::ProxyNotFoundError) << httpProxy << Probe::NotRun
                                   << "The proxy could not be found";
        QTest::newRow("time-out") << int(Code::ProxyTimeoutError) << httpProxy << Probe::NotRun
                                  << "The proxy did not answer";
        QTest::newRow("407 without a login") << int(Code::ProxyAuthenticationRequiredError) << httpProxy
                                             << Probe::NotRun << "The proxy asks for a user name and password";
        QTest::newRow("login refused") << int(Code::ProxyAuthenticationRequiredError) << socksWithLogin << Probe::NotRun
                                       << "The proxy did not accept the user name and password";
        // What Qt 6.4 reports for a stopped HTTP proxy, a stopped SOCKS5 proxy and a proxy not found: the probe
        // tells.
        QTest::newRow("HTTP proxy stopped")
            << int(Code::ConnectionRefusedError) << httpProxy << Probe::Refused << "The proxy refused the connection";
        // UnknownNetworkError alone says nothing about the cause, so the probe decides: the same
        // code gives "refused" here, "did not answer" for Unreachable, and Qt's own text behind a
        // prefix for Reached.
        QTest::newRow("SOCKS5 proxy stopped")
            << int(Code::UnknownNetworkError) << socksWithLogin << Probe::Refused << "The proxy refused the connection";
        QTest::newRow("proxy host unknown")
            << int(Code::HostNotFoundError) << socksWithLogin << Probe::NotFound << "The proxy could not be found";
        QTest::newRow("proxy silent") << int(Code::UnknownNetworkError) << httpProxy << Probe::Unreachable
                                      << "The proxy did not answer";
        // The only row whose expected text contains the error's own text: "The proxy failed: "
        // followed by the string that failureTexts() puts into every TransportError.
        QTest::newRow("proxy reached, its socket failed")
            << int(Code::UnknownNetworkError) << httpProxy << Probe::Reached
            << "The proxy failed: Error communicating with HTTP proxy";
        // The proxy answered: the service's host refused, or was not found, beyond it.
        QTest::newRow("service refused beyond the proxy")
            << int(Code::ConnectionRefusedError) << socksWithLogin << Probe::Reached << "";
        // Same code as "proxy host unknown", but the probe reached the proxy, so the name that
        // failed to resolve is the service's and Qt's text stays.
        QTest::newRow("service not found beyond the proxy")
            << int(Code::HostNotFoundError) << socksWithLogin << Probe::Reached << "";
        // Without a proxy nothing is the proxy's.
        QTest::newRow("direct") << int(Code::ConnectionRefusedError) << direct << Probe::NotRun << "";
        QTest::newRow("direct, unknown error") << int(Code::UnknownNetworkError) << direct << Probe::NotRun << "";
        // A proxy is in use here, yet a cancelled request is not put down to it.
        QTest::newRow("cancelled") << int(Code::OperationCanceledError) << httpProxy << Probe::NotRun << "";
    }

    void failureTexts() {
        QFETCH(int, code);
        QFETCH(QNetworkProxy, proxy);
        QFETCH(Probe, probe);
        QFETCH(QString, text);
        const TransportError error{Code(code), QStringLiteral("Error communicating with HTTP proxy")};
        const auto described = ProxyFailure::describe(error, proxy, probe);
        // describe() may return nothing. That becomes a null QString, which compares equal to the
        // empty text of the rows where Qt's message stays.
        QCOMPARE(described ? described->text : QString(), text);
    }

    // The codes that leave the proxy's part open are exactly those the probe is run for.
    void probeOnlyWhereQtLeavesItOpen() {
        for (const Code code : {Code::ConnectionRefusedError, Code::RemoteHostClosedError, Code::HostNotFoundError,
                                Code::TimeoutError, Code::UnknownNetworkError, Code::UnknownProxyError})
            QVERIFY(ProxyFailure::needsProbe(code));
        // The first two codes already name the proxy as the cause. The other two are not put down
        // to reaching it, so a probe would add nothing.
        for (const Code code : {Code::ProxyConnectionRefusedError, Code::ProxyAuthenticationRequiredError,
                                Code::OperationCanceledError, Code::SslHandshakeFailedError})
            QVERIFY(!ProxyFailure::needsProbe(code));
    }

    // An empty problem means the settings are usable. No manual row breaks both the host and the
    // port rule, so the table does not fix which message comes first.
    void problems_data() {
        QTest::addColumn<ProxySettings>("settings");
        QTest::addColumn<QString>("problem");

        QTest::newRow("system") << ProxySettings{} << "";
        ProxySettings none;
        none.mode = ProxySettings::Mode::None;
        QTest::newRow("none") << none << "";
        QTest::newRow("manual") << manual(QStringLiteral("proxy.example"), 3128) << "";
        QTest::newRow("lowest port") << manual(QStringLiteral("proxy.example"), 1) << "";
        QTest::newRow("highest port") << manual(QStringLiteral("proxy.example"), 65535) << "";
        QTest::newRow("no host") << manual(QString(), 3128) << "The proxy needs a host name";
        // Spaces alone count as no host, in line with proxyForEachMode(), where spaces around a
        // name are dropped.
        QTest::newRow("blank host") << manual(QStringLiteral("  "), 3128) << "The proxy needs a host name";
        QTest::newRow("port 0") << manual(QStringLiteral("proxy.example"), 0)
                                << "The proxy port must be a number from 1 to 65535";
        QTest::newRow("port above range")
            << manual(QStringLiteral("proxy.example"), 65536) << "The proxy port must be a number from 1 to 65535";
        // A manual proxy left half set does not matter while another mode is chosen.
        ProxySettings systemWithStaleHost = manual(QString(), 0);
        // In manual mode the empty host and port 0 would each be a problem; switching the mode
        // afterwards must silence both.
        systemWithStaleHost.mode = ProxySettings::Mode::System;
        QTest::newRow("stale manual fields") << systemWithStaleHost << "";
    }

    void problems() {
        QFETCH(ProxySettings, settings);
        QFETCH(QString, problem);
        QCOMPARE(settings.problem().value_or(QString()), problem);
    }

    void loopback_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopback");

        QTest::newRow("127.0.0.1") << "http://127.0.0.1:8765" << true;
        QTest::newRow("127.0.0.2") << "http://127.0.0.2:8765" << true;
        QTest::newRow("::1") << "http://[::1]:8765" << true;
        QTest::newRow("localhost") << "http://localhost:8765" << true;
        QTest::newRow("LOCALHOST") << "http://LOCALHOST:8765" << true;
        // The trailing dot marks a fully qualified name and must not hide localhost.
        QTest::newRow("localhost.") << "http://localhost.:8765" << true;
        QTest::newRow("a.localhost") << "http://kivo.localhost" << true;
        QTest::newRow("service") << "https://api.kivo.chat" << false;
        // With the next row, this rules out loose matching: a prefix test would accept
        // localhost.example.com, and a suffix test without the dot would accept mylocalhost, while
        // kivo.localhost must still pass.
        QTest::newRow("localhost as a prefix") << "https://localhost.example.com" << false;
        QTest::newRow("name ending in localhost") << "https://mylocalhost" << false;
        QTest::newRow("private address") << "http://192.168.1.10" << false;
    }

    void loopback() {
        QFETCH(QString, url);
        QFETCH(bool, loopback);
        QCOMPARE(ProxySettings::isLoopback(QUrl(url)), loopback);
    }

    void proxyForEachMode() {
        const QUrl remote(QStringLiteral("https://api.kivo.chat/v0/api/health"));
        const QUrl local(QStringLiteral("http://127.0.0.1:8765/v0/api/health"));
        // The spaces are deliberate: the host name checked below has none, so proxyFor() has to
        // trim it.
        ProxySettings socks = manual(QStringLiteral(" proxy.example "), 1080);
        socks.type = ProxySettings::Type::Socks5;
        socks.user = QStringLiteral("kivo");
        socks.password = QStringLiteral("secret");
        const QNetworkProxy chosen = socks.proxyFor(remote);
        QCOMPARE(chosen.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(chosen.hostName(), QStringLiteral("proxy.example"));
        // QCOMPARE needs both sides to have the same type, and QNetworkProxy::port() returns
        // quint16.
        QCOMPARE(chosen.port(), quint16(1080));
        QCOMPARE(chosen.user(), QStringLiteral("kivo"));
        QCOMPARE(chosen.password(), QStringLiteral("secret"));
        // Loopback bypasses even a proxy set by hand, so a local service stays reachable.
        QCOMPARE(socks.proxyFor(local).type(), QNetworkProxy::NoProxy);

        ProxySettings none;
        none.mode = ProxySettings::Mode::None;
        QCOMPARE(none.proxyFor(remote).type(), QNetworkProxy::NoProxy);
    }

    // The default follows the environment, as the desktop sets it, except for loopback.
    void systemProxyFromTheEnvironment() {
        qputenv("https_proxy", "http://proxy.example:3128");
        // The loopback URLs below use http, so this variable is what would give them a proxy;
        // without it their NoProxy checks would prove nothing about the loopback exception.
        qputenv("http_proxy", "http://proxy.example:3128");
        // Default-constructed on purpose: following the system must need no setting at all.
        const ProxySettings system;
        const QNetworkProxy chosen = system.proxyFor(QUrl(QStringLiteral("https://api.kivo.chat/v0/api/health")));
        QCOMPARE(chosen.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(chosen.hostName(), QStringLiteral("proxy.example"));
        QCOMPARE(chosen.port(), quint16(3128));
        QCOMPARE(system.proxyFor(QUrl(QStringLiteral("http://127.0.0.1:8765/"))).type(), QNetworkProxy::NoProxy);
        QCOMPARE(system.proxyFor(QUrl(QStringLiteral("http://localhost:8765/"))).type(), QNetworkProxy::NoProxy);
        qunsetenv("https_proxy");
        qunsetenv("http_proxy");
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ProxyRulesTest)
#include "ProxyRulesTest.moc"
