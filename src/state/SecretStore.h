#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// One text entry in the desktop's secret store, by name. The platform library implements it.
class SecretStore {
public:
    enum class Status { Found, NotFound, Unavailable };
    struct ReadResult {
        Status status;
        QString text;
    };

    virtual ~SecretStore() = default;
    virtual QCoro::Task<ReadResult> read(QString name) = 0;
    // Creates or replaces the entry. Returns false when no secret service took it.
    virtual QCoro::Task<bool> write(QString name, QString text) = 0;
};
