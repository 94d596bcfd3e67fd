// The panel with ordinary and hostile replies in view. For each shape of reply: the longest main-thread stall while the
// reply lands and is shown, then, with that reply as the newest message of the history, how long closing and opening
// the panel take and the longest stall of each (an opening reloads the history, so the message is built again).
// Runs the real shell (AppDelegate, the panel's QML, the client) against the dev service.
#include "AppDelegate.h"
#include "AppState.h"
#include "DevService.h"
#include "StallProbe.h"
#include "StateHarness.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

struct Shape {
    QString name;
    QString text;
};

QString minifiedJson(qsizetype size) {
    QJsonArray items;
    QByteArray json;
    for (int i = 0; json.size() < size; ++i) {
        items.append(QJsonObject{{"id", i},
                                 {"name", QStringLiteral("item %1").arg(i)},
                                 {"tags", QJsonArray{"alpha", "beta"}},
                                 {"value", i * 1.5},
                                 {"nested", QJsonObject{{"ok", true}, {"note", QJsonValue::Null}}}});
        if (i % 256 == 0)
            json = QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact));
}

// The dev service takes control bodies of up to 1 MiB, in which the reply is escaped twice (inside the chat
// answer, and that answer inside the control call): the 1 MiB line leaves room for the envelope, and the JSON
// (whose quotes grow fourfold) is a quarter of that.
QList<Shape> shapes() {
    QString items;
    for (int i = 1; i <= 60; ++i)
        items += QStringLiteral("- **Step %1**: run `cmd%1 --flag` and check the output\n").arg(i);
    QString code = QStringLiteral("```python\n");
    for (int i = 0; i < 300; ++i)
        code += QStringLiteral("    value_%1 = compute(value_%2, factor=%1)  # step\n").arg(i).arg(i - 1);
    code += QStringLiteral("```\n");
    QString blocks;
    for (int i = 0; i < 40; ++i)
        blocks += QStringLiteral("Block %1:\n```sh\necho %1\nls -l /tmp\n```\n").arg(i);
    const QString paragraph = QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod "
                                             "tempor incididunt ut labore et dolore magna aliqua. ")
                                  .repeated(5) +
                              QStringLiteral("\n\n");
    return {
        {QStringLiteral("items_60"), items},
        {QStringLiteral("code_300_lines"), code},
        {QStringLiteral("prose_64KiB"), paragraph.repeated(64 * 1024 / paragraph.size())},
        {QStringLiteral("short_lines_2000"), QStringLiteral("line\n").repeated(2000)},
        {QStringLiteral("code_blocks_40"), blocks},
        {QStringLiteral("one_line_1MiB"), QString((1 << 20) - 1024, u'x')},
        {QStringLiteral("star_a_100KB"), QStringLiteral("*a").repeated(51200)},
        {QStringLiteral("short_lines_100k"), QStringLiteral("line\n").repeated(100000)},
        {QStringLiteral("minified_json_256KiB"), minifiedJson(1 << 18)},
        {QStringLiteral("unclosed_tags_10k"), QStringLiteral("<kivo:my_emotion>").repeated(10000)},
    };
}

QJsonObject message(const QString &role, const QString &content) {
    return QJsonObject{{"role", role}, {"content", content}};
}

QByteArray chatAnswer(const QString &reply) {
    return QJsonDocument(QJsonObject{{"success", true},
                                     {"data", QJsonObject{{"response", reply},
                                                          {"metadata", QJsonObject{{"tools_used", QJsonArray{}}}},
                                                          {"tier", "balanced"}}}})
        .toJson(QJsonDocument::Compact);
}

// Runs the event loop until the condition holds (checked every few milliseconds) or the time is up. QTest's
// waits sleep between their checks, which the probe would count as stalls.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 600000) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return condition();
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int historyLoads(DevService &service) {
    const auto requests = service.requests();
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const DevService::Request &r) { return r.path == QLatin1String("/v0/api/data"); }));
}

// Opens the panel afresh (closing it first if need be) and waits for the history load the opening starts. The
// window manager may take the focus away from a panel that has just opened, which closes it again: then it is
// opened once more.
bool openPanel(AppDelegate &delegate, DevService &service) {
    if (delegate.popover()->isVisible()) {
        delegate.togglePopover();
        waitFor([&] { return !delegate.popover()->isVisible(); });
    }
    const int loads = historyLoads(service);
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!delegate.popover()->isVisible())
            delegate.togglePopover();
        if (waitFor([&] { return historyLoads(service) > loads; }, 5000))
            return true;
    }
    return false;
}

struct OpenClose {
    double closeCallMs = 0;
    double closeStallMs = 0;
    double firstFrameMs = 0;
    double openStallMs = 0;
};

// Closes and opens the panel `rounds` times with the service's history as it is, keeping the worst of each.
OpenClose openAndClose(AppDelegate &delegate, AppState &state, StallProbe &probe, int rounds, int settleMs) {
    OpenClose worst;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        probe.reset();
        clock.start();
        delegate.togglePopover();
        worst.closeCallMs = std::max(worst.closeCallMs, clock.nsecsElapsed() / 1e6);
        waitFor([&] { return !delegate.popover()->isVisible(); });
        settle(settleMs);
        worst.closeStallMs = std::max(worst.closeStallMs, probe.longestMs());

        // The opening's history load replaces the messages; the service is not asked while measuring, since
        // its control calls block the main thread.
        int loads = 0;
        const auto counter = QObject::connect(&state, &AppState::messagesChanged, &probe, [&] { ++loads; });
        double firstFrame = -1;
        QObject::connect(
            delegate.popover(), &QQuickWindow::frameSwapped, &probe, [&] { firstFrame = clock.nsecsElapsed() / 1e6; },
            Qt::SingleShotConnection);
        probe.reset();
        clock.restart();
        delegate.togglePopover();
        waitFor([&] { return firstFrame >= 0 && loads > 0 && state.messageCount() > 0; });
        settle(settleMs);
        QObject::disconnect(counter);
        worst.firstFrameMs = std::max(worst.firstFrameMs, firstFrame);
        worst.openStallMs = std::max(worst.openStallMs, probe.longestMs());
    }
    return worst;
}

} // namespace

int main(int argc, char *argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"shape", "Only this shape (repeatable; 'history' for all of them in one history).", "name"});
    parser.addOption({"rounds", "Close/open rounds per shape (default 3).", "n", "3"});
    parser.addOption({"settle", "Milliseconds to keep measuring after each step (default 1500).", "ms", "1500"});
    parser.process(app);
    const int rounds = parser.value("rounds").toInt();
    const int settleMs = parser.value("settle").toInt();
    const QStringList only = parser.values("shape");

    DevService service;
    if (!service.isRunning()) {
        std::fprintf(stderr, "dev service: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    StateHarness harness;
    harness.serverURL = service.origin();
    harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), DevService::defaultKey());
    std::unique_ptr<AppState> state;
    AppDelegate delegate([&] {
        state = harness.make();
        AppState::setShared(state.get());
        return state.get();
    });
    delegate.applicationDidFinishLaunching();
    if (!waitFor([&] { return delegate.popover() != nullptr; }))
        return 1;
    StallProbe probe;

    std::printf("%-20s %12s %12s %12s %12s %12s\n", "shape", "show_stall", "close_call", "close_stall", "first_frame",
                "open_stall");
    std::fflush(stdout);
    const auto report = [](const QString &name, const QString &show, const OpenClose &o) {
        std::printf("%-20s %12s %12.1f %12.1f %12.1f %12.1f\n", qPrintable(name), qPrintable(show), o.closeCallMs,
                    o.closeStallMs, o.firstFrameMs, o.openStallMs);
        std::fflush(stdout);
    };

    QJsonArray everything;
    for (const Shape &shape : shapes()) {
        // The history holds the shapes that fit into one control call together.
        if (QStringList{"star_a_100KB", "minified_json_256KiB", "unclosed_tags_10k"}.contains(shape.name))
            everything.append(message(QStringLiteral("assistant"), shape.text));
        if (!only.isEmpty() && !only.contains(shape.name))
            continue;
        service.reset();
        service.setState({{"history", QJsonArray{}}});
        if (!openPanel(delegate, service)) {
            std::fprintf(stderr, "the panel did not open\n");
            return 1;
        }
        settle(settleMs);

        if (!service.script({.path = QStringLiteral("/v0/api/chat"), .body = chatAnswer(shape.text)})) {
            std::fprintf(stderr, "dev service: %s\n", qPrintable(service.errorString()));
            return 1;
        }
        const int before = state->messageCount();
        probe.reset();
        state->send(QStringLiteral("go"));
        waitFor([&] { return !state->isLoading() && state->messageCount() == before + 2; });
        settle(settleMs);
        const double showStall = probe.longestMs();

        if (!service.setState(
                {{"history", QJsonArray{message(QStringLiteral("assistant"), shape.text), message("user", "go")}}})) {
            std::fprintf(stderr, "dev service: %s\n", qPrintable(service.errorString()));
            return 1;
        }
        report(shape.name, QString::number(showStall, 'f', 1), openAndClose(delegate, *state, probe, rounds, settleMs));
    }
    if (only.isEmpty() || only.contains(QStringLiteral("history"))) {
        service.reset();
        if (!service.setState({{"history", everything}})) {
            std::fprintf(stderr, "dev service: %s\n", qPrintable(service.errorString()));
            return 1;
        }
        if (!openPanel(delegate, service)) {
            std::fprintf(stderr, "the panel did not open\n");
            return 1;
        }
        settle(settleMs);
        report(QStringLiteral("history"), QStringLiteral("-"), openAndClose(delegate, *state, probe, rounds, settleMs));
    }
    return 0;
}
