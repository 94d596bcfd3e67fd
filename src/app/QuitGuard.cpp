/*
 * Delays the application's quit until an asynchronous task has finished: the first Quit event is
 * swallowed and starts the task, whose completion quits again, and that event passes.
 */
#include "QuitGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <utility>

QuitGuard::QuitGuard(std::function<QCoro::Task<>()> finish, QObject *parent)
    : QObject(parent), m_finish(std::move(finish)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit || m_stage == Stage::Done)
        return QObject::eventFilter(watched, event);
    if (m_stage == Stage::Finishing)
        return true;
    // Set before the windows close, since closing the last one can itself bring another Quit
    // event, which must not start the task twice.
    m_stage = Stage::Finishing;
    // Nothing is shown while the app finishes, as when the quit closes the windows itself.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle())
            window->close();
    }
    m_finish().then([self = QPointer<QuitGuard>(this)] {
        if (self)
            self->m_stage = Stage::Done;
        QCoreApplication::quit();
    });
    return true;
}
