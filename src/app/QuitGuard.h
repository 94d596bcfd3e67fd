#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

class QEvent;

// Every way KIVO ends (the tray menu, "Quit KIVO", `kivo quit`, a signal, a lost session bus) goes through
// QCoreApplication::quit(). The guard holds the first quit back, closes the windows as the quit would have,
// runs the finishing step on the application's own loop and then lets the quit through. Quits that come
// meanwhile are dropped: the one under way ends the app.
class QuitGuard : public QObject {
    Q_OBJECT
public:
    explicit QuitGuard(std::function<QCoro::Task<>()> finish, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage { Running, Finishing, Done };

    std::function<QCoro::Task<>()> m_finish;
    Stage m_stage = Stage::Running;
};
