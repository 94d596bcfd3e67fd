#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// One request object of the desktop portal: the portal answers a call at once with the request's path
// and later with a Response signal on that path. The signal is heard before the call is made (at the
// path the handle token predicts), so a fast answer cannot be missed, and only from the portal itself.
class PortalRequest : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    struct Answer {
        uint response = 0;
        QVariantMap results;
    };

    PortalRequest(QDBusConnection bus, QString portalOwner, const QString &handleToken);
    ~PortalRequest() override;

    // The path the portal will answer on, for the call's options.
    const QString &path() const { return m_path; }
    // Older portals answer on a path of their own choosing: the one returned by the call.
    void follow(const QString &path);
    // The Response, once it has come.
    QCoro::Task<Answer> answer();

Q_SIGNALS:
    void answered();

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap &results);

private:
    void subscribe();
    void unsubscribe();

    QDBusConnection m_bus;
    QString m_portalOwner;
    QString m_path;
    std::optional<Answer> m_answer;
};
