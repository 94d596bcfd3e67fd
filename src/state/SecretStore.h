#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <expected>
#include <optional>

// One text entry in the desktop's secret store, by name. The platform library implements it.
// A failure means that no secret service answered or it refused; it carries the service's reason.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The entry's text, or nullopt when there is no such entry.
    virtual QCoro::Task<std::expected<std::optional<QString>, QString>> read(QString name) = 0;
    // Creates or replaces the entry.
    virtual QCoro::Task<std::expected<void, QString>> write(QString name, QString text) = 0;
};
