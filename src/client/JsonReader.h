#pragma once

#include "ClientError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A strict reader over one JSON object. "required" members must be present and of the exact type;
// "optional" ones may be absent or null. The first violation is stored in the error slot the reader
// was given (shared by its child readers); after it, reads return empty values and the caller
// discards the result. Members not asked for are ignored.
class JsonReader {
public:
    // Reads the top-level object of a body; anything else fails at once.
    JsonReader(const QByteArray &body, std::optional<DecodingError> &error);
    JsonReader(QJsonObject object, QString path, std::optional<DecodingError> &error);

    bool failed() const { return m_error->has_value(); }

    bool requiredBool(const QString &name);
    QString requiredString(const QString &name);
    std::optional<QString> optionalString(const QString &name);
    std::optional<double> optionalNumber(const QString &name);
    std::optional<JsonReader> requiredObject(const QString &name);
    std::optional<JsonReader> optionalObject(const QString &name);
    std::optional<QStringList> optionalStringArray(const QString &name);
    QList<JsonReader> requiredObjectArray(const QString &name);
    // The member's value whatever its type (null included); only absence fails.
    QJsonValue requiredValue(const QString &name);

private:
    enum class Presence { Required, Optional };
    // The member's value if it is there with the wanted type; records the error otherwise.
    std::optional<QJsonValue> member(const QString &name, QJsonValue::Type type, Presence presence);
    QString pathOf(const QString &name) const;
    void fail(QString where, QString what);

    QJsonObject m_object;
    QString m_path;
    std::optional<DecodingError> *m_error;
};
