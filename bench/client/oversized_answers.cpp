// Memory and time of one client call against an oversized answer from the dev service: resident memory
// before the call, the peak during it, and after it (once the event loop has deleted the reply), with the
// outcome and how long the call took. One shape per run, so each peak is that shape's alone.
//
//   oversized_answers SHAPE      SHAPE: chat-50MB, chat-500MB, chat-500MB-unannounced, chat-endless, history-1M,
//                                gzip-bomb
#include "DevService.h"
#include "KIVOClient.h"
#include "RunTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

using namespace std::chrono_literals;

namespace {
// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMB(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// Resets the peak to the present resident size, so the peak read later is the call's own.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QJsonObject chatOf(qint64 bytes) {
    return {{QStringLiteral("kind"), QStringLiteral("chat")}, {QStringLiteral("bytes"), bytes}};
}

std::optional<DevService::Answer> answerFor(const QByteArray &shape) {
    const QString chat = QStringLiteral("/v0/api/chat");
    if (shape == "chat-50MB")
        return DevService::Answer{.path = chat, .generate = chatOf(50'000'000)};
    if (shape == "chat-500MB")
        return DevService::Answer{.path = chat, .generate = chatOf(500'000'000)};
    if (shape == "chat-500MB-unannounced")
        return DevService::Answer{.path = chat, .generate = chatOf(500'000'000), .framing = QStringLiteral("close")};
    if (shape == "chat-endless")
        return DevService::Answer{
            .path = chat,
            .generate = {{QStringLiteral("kind"), QStringLiteral("chat")}, {QStringLiteral("endless"), true}},
            .framing = QStringLiteral("chunked")};
    if (shape == "history-1M")
        return DevService::Answer{
            .path = QStringLiteral("/v0/api/data"),
            .generate = {{QStringLiteral("kind"), QStringLiteral("history")}, {QStringLiteral("messages"), 1'000'000}}};
    if (shape == "gzip-bomb")
        // Compressed as it is sent, so the first bytes leave at once.
        return DevService::Answer{
            .path = chat, .generate = chatOf(1'000'000'000), .gzip = true, .framing = QStringLiteral("chunked")};
    return std::nullopt;
}

// Lets the event loop delete what the call left for later (the reply), then hands freed memory back.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    malloc_trim(0);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QByteArray shape = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const auto answer = answerFor(shape);
    if (!answer) {
        std::fprintf(stderr,
                     "usage: %s chat-50MB|chat-500MB|chat-500MB-unannounced|chat-endless|history-1M|gzip-bomb\n",
                     argv[0]);
        return 2;
    }
    DevService service;
    if (!service.isRunning() || !service.script(*answer)) {
        std::fprintf(stderr, "%s\n", qPrintable(service.errorString()));
        return 1;
    }
    KIVOClient client;
    // A first ordinary call sets up the network machinery, so "before" already holds it.
    runTask(client.getSegmentStatus(service.origin(), DevService::defaultKey()));
    settle();
    const double before = statusMB("VmRSS");
    resetPeak();

    QElapsedTimer timer;
    timer.start();
    QString outcome;
    if (shape.startsWith("history")) {
        const auto result = runTask(client.fetchHistory(service.origin(), DevService::defaultKey(), 60), 300s);
        outcome = !result   ? QStringLiteral("did not finish")
                  : *result ? QStringLiteral("%1 messages").arg((*result)->size())
                            : result->error().description();
    } else {
        const auto result =
            runTask(client.postChat(service.origin(), DevService::defaultKey(), QStringLiteral("Hi")), 300s);
        outcome =
            !result ? QStringLiteral("did not finish")
            : *result
                ? QStringLiteral("a reply of %1 characters").arg((*result)->data ? (*result)->data->response.size() : 0)
                : result->error().description();
    }
    const qint64 elapsed = timer.elapsed();
    const double peak = statusMB("VmHWM");
    settle();
    const double after = statusMB("VmRSS");
    std::printf("%-23s RSS before %6.1f MB  peak %7.1f MB  after %6.1f MB  %6lld ms  %s\n", shape.constData(), before,
                peak, after, static_cast<long long>(elapsed), qPrintable(outcome));
    return 0;
}
