#include "KIVOClient.h"

#include "DevService.h"
#include "LoopbackProxy.h"
#include "OutcomeText.h"
#include "RunTask.h"

#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(ProxySettings)

namespace {
const QString proxyUser = QStringLiteral("kivo");
const QString proxyPassword = QStringLiteral("s3cret-pass");

ProxySettings manual(ProxySettings::Type type, quint16 port, const QString &user = {}, const QString &password = {}) {
    ProxySettings settings;
    settings.mode = ProxySettings::Mode::Manual;
    settings.type = type;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.user = user;
    settings.password = password;
    return settings;
}

QString health(KIVOClient &client, const QString &origin) {
    const auto result = runTask(client.checkHealth(origin, DevService::defaultKey()));
    return result ? outcomeText(*result) : QStringLiteral("did not finish");
}
} // namespace

// The client against real proxies on loopback (tinyproxy, microsocks), with the service under a name only
// the proxy resolves, so an answer can only have come through the proxy.
class ThroughProxyTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevService> m_service;
    std::unique_ptr<LoopbackProxy> m_http;
    std::unique_ptr<LoopbackProxy> m_socks;

    QString remoteOrigin(const QString &scheme = QStringLiteral("http")) const {
        return QStringLiteral("%1://%2:%3").arg(scheme, LoopbackProxy::serviceHost()).arg(m_service->port());
    }

private Q_SLOTS:
    void initTestCase() {
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
        m_http = std::make_unique<LoopbackProxy>(LoopbackProxy::Kind::Http, proxyUser, proxyPassword);
        QVERIFY2(m_http->isRunning(), qPrintable(m_http->errorString()));
        m_socks = std::make_unique<LoopbackProxy>(LoopbackProxy::Kind::Socks5, proxyUser, proxyPassword);
        QVERIFY2(m_socks->isRunning(), qPrintable(m_socks->errorString()));
    }

    void init() { QVERIFY(m_service->reset()); }

    void outcomes_data() {
        QTest::addColumn<ProxySettings>("settings");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("outcome");

        using Type = ProxySettings::Type;
        QTest::newRow("through HTTP") << manual(Type::Http, m_http->port(), proxyUser, proxyPassword) << "http"
                                      << "ok: true";
        QTest::newRow("through SOCKS5") << manual(Type::Socks5, m_socks->port(), proxyUser, proxyPassword) << "http"
                                        << "ok: true";
        QTest::newRow("HTTP asks for a login (407)") << manual(Type::Http, m_http->port()) << "http"
                                                     << "transport: The proxy asks for a user name and password";
        QTest::newRow("HTTPS tunnel, 407") << manual(Type::Http, m_http->port()) << "https"
                                           << "transport: The proxy asks for a user name and password";
        QTest::newRow("SOCKS5 without a login") << manual(Type::Socks5, m_socks->port()) << "http"
                                                << "transport: The proxy asks for a user name and password";
        QTest::newRow("SOCKS5 wrong password")
            << manual(Type::Socks5, m_socks->port(), proxyUser, QStringLiteral("wrong")) << "http"
            << "transport: The proxy did not accept the user name and password";
        const quint16 stopped = LoopbackProxy::closedPort();
        QTest::newRow("HTTP proxy stopped") << manual(Type::Http, stopped) << "http"
                                            << "transport: The proxy refused the connection";
        QTest::newRow("HTTP proxy stopped, HTTPS tunnel") << manual(Type::Http, stopped) << "https"
                                                          << "transport: The proxy refused the connection";
        QTest::newRow("SOCKS5 proxy stopped") << manual(Type::Socks5, stopped, proxyUser, proxyPassword) << "http"
                                              << "transport: The proxy refused the connection";
        ProxySettings unknownHost = manual(Type::Socks5, 1080);
        unknownHost.host = QStringLiteral("no-such-proxy.invalid");
        QTest::newRow("proxy host unknown") << unknownHost << "http"
                                            << "transport: The proxy could not be found";
        ProxySettings noHost = manual(Type::Http, m_http->port());
        noHost.host.clear();
        QTest::newRow("manual proxy without a host") << noHost << "http"
                                                     << "transport: The proxy needs a host name";
    }

    void outcomes() {
        QFETCH(ProxySettings, settings);
        QFETCH(QString, scheme);
        QFETCH(QString, outcome);
        KIVOClient client;
        client.setProxySettings(settings);
        QCOMPARE(health(client, remoteOrigin(scheme)), outcome);
        // The key reached the service, through the proxy, exactly when the request succeeded.
        const QList<DevService::Request> requests = m_service->requests();
        QCOMPARE(requests.size(), outcome.startsWith(QLatin1String("ok")) ? 1 : 0);
        if (!requests.isEmpty())
            QCOMPARE(requests.first().headers.value(QStringLiteral("authorization")),
                     QStringLiteral("Bearer ") + DevService::defaultKey());
    }

    // To an https origin an HTTP proxy is asked for a tunnel (CONNECT host:port) and sees nothing of the request:
    // the key and the path travel inside TLS. (The dev service speaks no TLS, so the handshake then fails.)
    void httpsGoesThroughATunnel() {
        KIVOClient client;
        client.setProxySettings(manual(ProxySettings::Type::Http, m_http->port(), proxyUser, proxyPassword));
        const qsizetype before = m_http->output().size();
        const QString outcome = health(client, remoteOrigin(QStringLiteral("https")));
        QVERIFY2(outcome.startsWith(QLatin1String("transport: ")), qPrintable(outcome));
        const QString log = m_http->output().mid(before);
        QVERIFY2(log.contains(QStringLiteral("CONNECT %1:%2").arg(LoopbackProxy::serviceHost()).arg(m_service->port())),
                 qPrintable(log));
        QVERIFY2(!log.contains(QLatin1String("/v0/api/health")), qPrintable(log));
        QCOMPARE(m_service->requests().size(), 0);
    }

    // One client, its settings changed between requests: each request takes the settings of its moment.
    void changeAppliesToTheNextRequest() {
        KIVOClient client;
        client.setProxySettings(manual(ProxySettings::Type::Socks5, m_socks->port(), proxyUser, proxyPassword));
        QCOMPARE(health(client, remoteOrigin()), QStringLiteral("ok: true"));
        client.setProxySettings(
            manual(ProxySettings::Type::Socks5, m_socks->port(), proxyUser, QStringLiteral("wrong")));
        QCOMPARE(health(client, remoteOrigin()),
                 QStringLiteral("transport: The proxy did not accept the user name and password"));
        client.setProxySettings(manual(ProxySettings::Type::Http, m_http->port(), proxyUser, proxyPassword));
        QCOMPARE(health(client, remoteOrigin()), QStringLiteral("ok: true"));
        // Without the proxy the name means nothing.
        ProxySettings none;
        none.mode = ProxySettings::Mode::None;
        client.setProxySettings(none);
        QVERIFY(health(client, remoteOrigin()).startsWith(QLatin1String("transport: ")));
        QCOMPARE(m_service->requests().size(), 2);
    }

    // A change while a request waits for its answer leaves that request alone: it ends as it began.
    void aChangeLeavesRequestsInFlightAlone() {
        DevService::Answer slow{QStringLiteral("/v0/api/health")};
        slow.delayMs = 500;
        QVERIFY(m_service->script(slow));
        KIVOClient client;
        client.setProxySettings(manual(ProxySettings::Type::Socks5, m_socks->port(), proxyUser, proxyPassword));
        const quint16 port = m_socks->port();
        QTimer::singleShot(100, &client, [&client, port] {
            client.setProxySettings(manual(ProxySettings::Type::Socks5, port, proxyUser, QStringLiteral("wrong")));
        });
        QCOMPARE(health(client, remoteOrigin()), QStringLiteral("ok: true"));
        QCOMPARE(health(client, remoteOrigin()),
                 QStringLiteral("transport: The proxy did not accept the user name and password"));
    }

    // By default the desktop's proxy as the environment gives it, and never for loopback.
    void systemProxy() {
        const QByteArray proxyUrl = "http://kivo:s3cret-pass@127.0.0.1:" + QByteArray::number(m_http->port());
        qputenv("http_proxy", proxyUrl);
        KIVOClient client;
        QCOMPARE(health(client, remoteOrigin()), QStringLiteral("ok: true"));
        QVERIFY2(m_http->output().contains(LoopbackProxy::serviceHost()), qPrintable(m_http->output()));

        qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(LoopbackProxy::closedPort()));
        QCOMPARE(health(client, m_service->origin()), QStringLiteral("ok: true"));
        QCOMPARE(health(client, remoteOrigin()), QStringLiteral("transport: The proxy refused the connection"));
        qunsetenv("http_proxy");
    }
};

QTEST_GUILESS_MAIN(ThroughProxyTest)
#include "ThroughProxyTest.moc"
