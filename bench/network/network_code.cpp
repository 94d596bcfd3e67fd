// Makes one GET of the service's health path, through QNetworkAccessManager ("qnam") or a bare
// QTcpSocket speaking HTTP/1.1 ("socket"), or none ("none"), then prints how many KiB of Qt Network's
// mapping are resident. Run each mode in a fresh process: the pages a request touches stay resident.
#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

qint64 qtNetworkResidentKiB() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression mappingHeader(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    bool inQtNetwork = false;
    qint64 kib = 0;
    for (const QByteArray &raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw);
        if (mappingHeader.match(line).hasMatch())
            inQtNetwork = line.contains(QLatin1String("libQt6Network"));
        else if (inQtNetwork && line.startsWith(QLatin1String("Rss:")))
            kib += line.mid(4).trimmed().section(QLatin1Char(' '), 0, 0).toLongLong();
    }
    return kib;
}

// Lets the event loop finish with the request's objects before the pages are counted.
void reportAndQuit(const char *mode, int status) {
    QTimer::singleShot(200, qApp, [mode, status] {
        std::printf("%s: status %d, Qt Network resident %lld KiB\n", mode, status,
                    static_cast<long long>(qtNetworkResidentKiB()));
        qApp->quit();
    });
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_network_code none|qnam|socket ORIGIN\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    const QUrl origin(QString::fromLocal8Bit(argv[2]));
    const QString path = QStringLiteral("/v0/api/health");

    if (mode == "none") {
        reportAndQuit("none", 0);
    } else if (mode == "qnam") {
        auto *manager = new QNetworkAccessManager(&app);
        QNetworkReply *reply = manager->get(QNetworkRequest(origin.resolved(QUrl(path))));
        QObject::connect(reply, &QNetworkReply::finished, &app, [reply] {
            reportAndQuit("qnam", reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
        });
    } else if (mode == "socket") {
        auto *socket = new QTcpSocket(&app);
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, origin, path] {
            socket->write("GET " + path.toLatin1() + " HTTP/1.1\r\nHost: " + origin.authority().toLatin1() +
                          "\r\nConnection: close\r\n\r\n");
        });
        QObject::connect(socket, &QTcpSocket::disconnected, &app, [socket] {
            // "HTTP/1.1 200 OK": the status is the second word.
            const QList<QByteArray> words = socket->readLine().split(' ');
            reportAndQuit("socket", words.size() > 1 ? words.at(1).toInt() : 0);
        });
        socket->connectToHost(origin.host(), origin.port(80));
    } else {
        std::fprintf(stderr, "unknown mode: %s\n", mode.constData());
        return 2;
    }
    return app.exec();
}
