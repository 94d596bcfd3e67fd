/*
 * Starts a proxy program with its own hosts file and finds out by connecting when it is ready. The
 * constructor picks a port, writes its files into a temporary directory, starts the child and
 * probes the port. The port is stored only once a probe connects, so isRunning() stays false after
 * an earlier return, with the reason in m_error.
 */
#include "LoopbackProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

QString LoopbackProxy::serviceHost() {
    return QStringLiteral("kivo-service.invalid");
}

quint16 LoopbackProxy::closedPort() {
    QTcpServer server;
    // Port 0 lets the system choose a free one; the server closes on return, so the proxy can bind
    // that number.
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

LoopbackProxy::LoopbackProxy(Kind kind, const QString &user, const QString &password) {
    const quint16 port = closedPort();
    const QString hosts = m_dir.filePath(QStringLiteral("hosts"));
    QFile hostsFile(hosts);
    if (!m_dir.isValid() || !hostsFile.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the proxy's hosts file");
        return;
    }
    hostsFile.write("127.0.0.1 " + serviceHost().toUtf8() + '\n');
    hostsFile.close();

    QStringList arguments;
    if (kind == Kind::Http) {
        const QString config = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
        QFile configFile(config);
        if (!configFile.open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot write tinyproxy's configuration");
            return;
        }
        QByteArray text =
            "Port " + QByteArray::number(port) + "\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nLogLevel Connect\n";
        if (!user.isEmpty())
            text += "BasicAuth " + user.toUtf8() + ' ' + password.toUtf8() + '\n';
        configFile.write(text);
        configFile.close();
        m_process.setProgram(QStringLiteral(KIVO_TINYPROXY));
        // With -d tinyproxy stays in the foreground, so the process that QProcess watches and ends
        // is the proxy itself.
        arguments = {QStringLiteral("-d"), QStringLiteral("-c"), config};
    } else {
        m_process.setProgram(QStringLiteral(KIVO_MICROSOCKS));
        arguments = {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port)};
        if (!user.isEmpty())
            arguments << QStringLiteral("-u") << user << QStringLiteral("-P") << password;
    }
    m_process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KIVO_NSS_WRAPPER));
    environment.insert(QStringLiteral("NSS_WRAPPER_HOSTS"), hosts);
    m_process.setProcessEnvironment(environment);
    // output() reads the standard output channel, so unmerged text on standard error would be
    // missing there.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start();
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return;
    }
    // Neither proxy says when it listens: it is ready when it takes a connection.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(1000)) {
            m_port = port;
            return;
        }
        // Spaces out the probes and lets QProcess notice an exit without an event loop, which ends
        // the loop before the 10 seconds are up.
        m_process.waitForReadyRead(50);
    }
    m_error = QStringLiteral("the proxy did not listen: ") + output();
}

// The child ends before the members are destroyed, so m_dir outlives it; one still running 2
// seconds after terminate() is killed.
LoopbackProxy::~LoopbackProxy() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
}

QString LoopbackProxy::output() {
    // What the proxy wrote before now is in the pipe, but QProcess takes it in only as its events run.
    while (m_process.waitForReadyRead(50))
        m_output += QString::fromUtf8(m_process.readAll());
    // Picks up text buffered before this call, which waitForReadyRead() does not report as new.
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}
