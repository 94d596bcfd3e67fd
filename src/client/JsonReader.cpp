/*
 * Parses a response body and hands out its members under strict type checks, turning the first
 * mismatch into an error that names the place. The typed reads go through member(), while
 * requiredValue() looks the member up itself because it accepts any type. Nested readers extend
 * the path and point at the same error slot, so a caller can read a whole structure in a row and
 * test for failure once at the end. The slot is held by pointer and must outlive the readers that
 * use it.
 */
#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
QString typeName(QJsonValue::Type type) {
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

QString mismatch(QJsonValue::Type wanted, QJsonValue::Type found) {
    // An array wanted and a number found gives "must be an array, not a number".
    return QStringLiteral("must be %1, not %2").arg(typeName(wanted), typeName(found));
}
} // namespace

JsonReader::JsonReader(const QByteArray &body, std::optional<DecodingError> &error) : m_error(&error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The place is left empty because the whole body is at fault; ClientError then shows the
        // text without a field name in front.
        fail({}, QStringLiteral("the body is not valid JSON (%1 at offset %2)")
                     .arg(parseError.errorString())
                     .arg(parseError.offset));
    } else if (!document.isObject()) {
        fail({}, QStringLiteral("the body is not a JSON object"));
    } else {
        m_object = document.object();
    }
}

JsonReader::JsonReader(QJsonObject object, QString path, std::optional<DecodingError> &error)
    : m_object(std::move(object)), m_path(std::move(path)), m_error(&error) {}

QString JsonReader::pathOf(const QString &name) const {
    // Path "data" and name "tier" give "data.tier"; at the top level the path is empty, so the
    // name stands alone without a leading dot.
    return m_path.isEmpty() ? name : m_path + u'.' + name;
}

void JsonReader::fail(QString where, QString what) {
    // DecodingError takes the text first and the place second, the reverse of this method's
    // parameters.
    if (!failed())
        *m_error = DecodingError{std::move(what), std::move(where)};
}

std::optional<QJsonValue> JsonReader::member(const QString &name, QJsonValue::Type type, Presence presence) {
    if (failed())
        return std::nullopt;
    const QJsonValue value = m_object.value(name);
    // The types must match exactly and nothing is converted: "5" in quotes is a string and does
    // not pass for a number.
    if (value.type() == type)
        return value;
    // Null counts as absent only here. A required null goes on to the mismatch text, such as "must
    // be a string, not null", and an optional member of a wrong type fails as well.
    if (presence == Presence::Optional && (value.isUndefined() || value.isNull()))
        return std::nullopt;
    if (value.isUndefined())
        fail(pathOf(name), QStringLiteral("is missing"));
    else
        fail(pathOf(name), mismatch(type, value.type()));
    return std::nullopt;
}

bool JsonReader::requiredBool(const QString &name) {
    const auto value = member(name, QJsonValue::Bool, Presence::Required);
    // A failed read also gives false, so the value means something only while failed() is false.
    return value && value->toBool();
}

QString JsonReader::requiredString(const QString &name) {
    const auto value = member(name, QJsonValue::String, Presence::Required);
    return value ? value->toString() : QString();
}

std::optional<QString> JsonReader::optionalString(const QString &name) {
    const auto value = member(name, QJsonValue::String, Presence::Optional);
    return value ? std::optional(value->toString()) : std::nullopt;
}

std::optional<double> JsonReader::optionalNumber(const QString &name) {
    const auto value = member(name, QJsonValue::Double, Presence::Optional);
    return value ? std::optional(value->toDouble()) : std::nullopt;
}

std::optional<JsonReader> JsonReader::requiredObject(const QString &name) {
    const auto value = member(name, QJsonValue::Object, Presence::Required);
    return value ? std::optional(JsonReader(value->toObject(), pathOf(name), *m_error)) : std::nullopt;
}

std::optional<JsonReader> JsonReader::optionalObject(const QString &name) {
    const auto value = member(name, QJsonValue::Object, Presence::Optional);
    return value ? std::optional(JsonReader(value->toObject(), pathOf(name), *m_error)) : std::nullopt;
}

std::optional<QStringList> JsonReader::optionalStringArray(const QString &name) {
    const auto value = member(name, QJsonValue::Array, Presence::Optional);
    if (!value)
        return std::nullopt;
    const QJsonArray array = value->toArray();
    QStringList strings;
    strings.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        if (!element.isString()) {
            // The index goes into the place, as in "data.tags[2]" for the third element. One wrong
            // element discards the whole list.
            fail(QStringLiteral("%1[%2]").arg(pathOf(name)).arg(i), mismatch(QJsonValue::String, element.type()));
            return std::nullopt;
        }
        strings.append(element.toString());
    }
    return strings;
}

// An empty list stands for both an empty array and a failure; failed() tells them apart.
QList<JsonReader> JsonReader::requiredObjectArray(const QString &name) {
    const auto value = member(name, QJsonValue::Array, Presence::Required);
    if (!value)
        return {};
    const QJsonArray array = value->toArray();
    QList<JsonReader> readers;
    readers.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue element = array.at(i);
        const QString where = QStringLiteral("%1[%2]").arg(pathOf(name)).arg(i);
        if (!element.isObject()) {
            fail(where, mismatch(QJsonValue::Object, element.type()));
            return {};
        }
        // Each element's reader starts from its indexed path, so an error inside it reads like
        // "data.messages[2].role".
        readers.append(JsonReader(element.toObject(), where, *m_error));
    }
    return readers;
}

QJsonValue JsonReader::requiredValue(const QString &name) {
    // The value given after an earlier failure is a JSON null, which looks like a null the service
    // sent; only failed() tells the two apart.
    if (failed())
        return {};
    const QJsonValue value = m_object.value(name);
    if (value.isUndefined())
        fail(pathOf(name), QStringLiteral("is missing"));
    return value;
}
