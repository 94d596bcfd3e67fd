#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

// Runs a coroutine to its end under an event loop, for tests: the result, or nothing when it did not
// finish within the time-out (the task then goes on in the background and its result is dropped).
template <typename T>
std::optional<T> runTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    struct Outcome {
        std::optional<T> value;
        QEventLoop *loop = nullptr;
    };
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    outcome->loop = &loop;
    auto continuation = std::move(task).then([outcome](T value) {
        outcome->value.emplace(std::move(value));
        if (outcome->loop)
            outcome->loop->quit();
    });
    if (!outcome->value) {
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    outcome->loop = nullptr;
    return std::move(outcome->value);
}

// The same for a task without a result: whether it finished in time.
inline bool runTask(QCoro::Task<> task, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    auto finished = std::make_shared<bool>(false);
    auto loop = std::make_shared<QEventLoop *>(nullptr);
    QEventLoop eventLoop;
    *loop = &eventLoop;
    auto continuation = std::move(task).then([finished, loop]() {
        *finished = true;
        if (*loop)
            (*loop)->quit();
    });
    if (!*finished) {
        QTimer::singleShot(timeout, &eventLoop, &QEventLoop::quit);
        eventLoop.exec();
    }
    *loop = nullptr;
    return *finished;
}
