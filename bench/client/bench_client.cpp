// Client costs: decoding and converting a full history page, and one whole chat exchange
// (four requests) over loopback against the dev service.
#include "DevService.h"
#include "HistoryConversion.h"
#include "KIVOClient.h"
#include "RunTask.h"
#include "WireFormats.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {
// A page of 60 messages as the service sends it: alternating roles, half of the contents as block
// arrays, assistant texts in markdown ending in an emotion tag.
QByteArray historyPage() {
    const QString paragraph =
        QStringLiteral("Here is **what I found** about `QNetworkAccessManager`:\n\n- it keeps connections alive\n"
                       "- it follows redirects as told\n\n```cpp\nauto *reply = manager.get(request);\n```\n"
                       "See [the docs](https://doc.qt.io) for more. ");
    QJsonArray messages;
    for (int i = 0; i < 60; ++i) {
        const bool assistant = i % 2 == 0;
        QString text = assistant ? paragraph.repeated(2) + QStringLiteral("\n<kivo:my_emotion>happy</kivo:my_emotion>")
                                 : QStringLiteral("Question number %1: how does this work?").arg(i);
        QJsonObject message{{QStringLiteral("role"), assistant ? QStringLiteral("assistant") : QStringLiteral("user")}};
        // Of every four messages, the first two carry a plain string and the last two a block
        // array. Even numbers are the assistant's, so both roles appear in both forms. In an array
        // the thinking block, which has no text, comes before the text block.
        if (i % 4 < 2)
            message.insert(QStringLiteral("content"), text);
        else
            message.insert(QStringLiteral("content"),
                           QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("thinking")}},
                                      QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                                  {QStringLiteral("text"), text}}});
        messages.append(message);
    }
    const QJsonObject body{{QStringLiteral("success"), true},
                           {QStringLiteral("data"), QJsonObject{{QStringLiteral("messages"), messages}}}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void decodeHistory60(benchmark::State &state) {
    // Built once, outside the timed loop, so making the page does not count.
    const QByteArray body = historyPage();
    for (auto _ : state) {
        auto history = HistoryResponse::decode(body);
        benchmark::DoNotOptimize(history);
    }
    // The total over all iterations, from which the library reports a throughput.
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(decodeHistory60);

void decodeAndConvertHistory60(benchmark::State &state) {
    const QByteArray body = historyPage();
    for (auto _ : state) {
        const auto history = HistoryResponse::decode(body);
        auto messages = messagesFromHistory(history->data->messages);
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}
BENCHMARK(decodeAndConvertHistory60);

// One sendMessage: get tier, set "balanced", chat, set the tier back.
void chatExchange(benchmark::State &state, const DevService *service) {
    // One client serves the whole run, so its construction stays out of the timing.
    KIVOClient client;
    for (auto _ : state) {
        const auto reply = runTask(client.sendMessage(service->origin(), DevService::defaultKey(),
                                                      QStringLiteral("How long does one exchange take?")));
        // An empty outer result means the task did not finish, a false inner one that the exchange
        // ended in an error. SkipWithError() only marks the run as failed, so the loop has to be
        // left by hand.
        if (!reply || !*reply) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
}
} // namespace

// "--exchanges=N" runs the exchange exactly N times (default: as many as Google Benchmark chooses).
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int exchanges = 0;
    std::vector<char *> arguments;
    // Takes out the one option Google Benchmark does not know, which ReportUnrecognizedArguments()
    // would reject, and keeps the rest, program name included. "--exchanges=20" loses its first 12
    // characters and gives 20; text that is no number gives 0, which leaves the default.
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--exchanges="))
            exchanges = argument.mid(int(qstrlen("--exchanges="))).toInt();
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    // Removes the flags it recognises and lowers count to match, so whatever remains after the
    // program name is unknown.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    DevService service;
    if (!service.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(service.errorString()));
        return 1;
    }
    // Registered at run time because the function needs the address of the service, which lives
    // until main returns, after the last run.
    auto *exchange = benchmark::RegisterBenchmark("chatExchange", chatExchange, &service);
    // Wall time, since an exchange includes waiting for the service, which this thread's CPU time
    // would leave out.
    exchange->Unit(benchmark::kMillisecond)->UseRealTime();
    if (exchanges > 0)
        exchange->Iterations(exchanges);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
