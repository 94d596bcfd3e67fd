#pragma once

#include "LaunchToken.h"

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <expected>
#include <optional>

// One KIVO per session: the process that owns the application id on the session bus serves
// org.freedesktop.Application, and a later launch hands its command to it and ends. Desktops (desktop-file
// actions, D-Bus activation) and gapplication drive the same interface. A process that owns the id and loses
// its bus connection quits (quitRequested()): no later launch could reach it, and the next one must be KIVO.
class ApplicationInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // What a launch asks for. Start is a plain launch: it starts KIVO, and opens the panel of one that runs.
    enum class Command { Start, Toggle, Settings, Quit };
    // What became of a launch's command at start-up.
    enum class HandOver {
        ThisProcess, // this process is KIVO now, or runs alone without a bus: it carries the command out
        HandedOver,  // the running KIVO took it
        NotRunning,  // none runs, and this launch does not start one (quit, or a launch that may not)
    };

    // Far more than any launcher puts in a call's platform data; a call with more is refused.
    static constexpr qsizetype maxPlatformDataEntries = 64;

    // appId: the bus name, e.g. "chat.kivo.KIVO"; the object path follows from it.
    ApplicationInstance(QString appId, QDBusConnection bus, QObject *parent = nullptr);
    ~ApplicationInstance() override;

    // "/chat/kivo/KIVO" for "chat.kivo.KIVO".
    static QString objectPath(const QString &appId);
    // The action that carries a command over the bus ("toggle", "settings", "quit"); Start has none.
    static QString actionName(Command command);
    static std::optional<Command> commandForAction(const QString &name);

    // Serves the interface and asks for the name. True: this process is KIVO now. False: another process
    // owns the name. An error: no session bus, or the bus refused (the reason).
    std::expected<bool, QString> claim();

    // Decides at start-up who carries out this launch: this process, as the one KIVO (or alone when the bus is
    // missing, logged), or the running KIVO. mayStart false: this process cannot be KIVO (no display), so it
    // only hands over. Quit never starts KIVO. The error says why the command reached no KIVO.
    std::expected<HandOver, QString> handOver(Command command, const LaunchToken &token, bool mayStart = true,
                                              std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Sends a command to the process that owns the id, waiting at most timeout for its answer. A command the
    // running KIVO gets too late to answer in time (it was stopped, or stalled) is not carried out there: a
    // command reported as failed never runs later.
    static QCoro::Task<std::expected<void, QString>> send(QDBusConnection bus, QString appId, Command command,
                                                          LaunchToken token, std::chrono::milliseconds timeout);

    // Carries out a command of this launch as if it had come over the bus; Start asks for nothing.
    void perform(Command command, const LaunchToken &token);

public Q_SLOTS:
    // org.freedesktop.Application. Activate opens the panel; it never closes it.
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void ActivateAction(const QString &name, const QVariantList &parameter,
                                     const QVariantMap &platformData);
    // KIVO opens no files or addresses: answered with an error.
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);

Q_SIGNALS:
    void activateRequested(const LaunchToken &token);
    void toggleRequested(const LaunchToken &token);
    void settingsRequested(const LaunchToken &token);
    void quitRequested();

private Q_SLOTS:
    void busDisconnected();

private:
    // False, with the error sent, for platform data too large or a command that came after its caller gave up.
    bool accept(const QVariantMap &platformData, const QString &command);

    QString m_appId;
    QString m_path;
    QDBusConnection m_bus;
    bool m_registered = false;
};
