#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real proxy on a free loopback port, as a child process: tinyproxy for HTTP, microsocks for SOCKS5,
// each with an optional login. Only the proxy knows the service's host name (serviceHost(), a name that
// no resolver answers), which it maps to 127.0.0.1 through nss_wrapper: a request to an origin of that
// name can arrive only through the proxy. The child is ended in the destructor.
class LoopbackProxy {
public:
    enum class Kind { Http, Socks5 };

    static QString serviceHost();
    // A loopback port that nothing listens on: a proxy that is not running.
    static quint16 closedPort();

    explicit LoopbackProxy(Kind kind, const QString &user = {}, const QString &password = {});
    ~LoopbackProxy();
    LoopbackProxy(const LoopbackProxy &) = delete;
    LoopbackProxy &operator=(const LoopbackProxy &) = delete;

    bool isRunning() const { return m_port != 0; }
    // Why the proxy did not start.
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    // What the proxy wrote so far (tinyproxy logs each request, microsocks each connection).
    QString output();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
    QString m_output;
};
