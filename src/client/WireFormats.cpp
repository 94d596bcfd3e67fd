/*
 * Writes the request bodies and decodes the answers into typed values. Each decode() opens a
 * JsonReader over the body with one error slot, lets the read() functions fill the value through
 * nested readers, and checks the slot only at the end, in finish(). Message content is the
 * exception: its shape is judged leniently and never fails the decode.
 */
#include "WireFormats.h"

#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The readers hand back a value even when a member is bad, so a half-filled result can get this
// far. The error wins and the value is dropped; every decode() must therefore return through here.
template <typename T> Decoded<T> finish(T value, const std::optional<DecodingError> &error) {
    if (error)
        return std::unexpected(*error);
    return value;
}

std::optional<HistoryMessage::ContentBlock> readBlock(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    // The block has its own error slot, so a malformed one is reported to readContent() alone and
    // does not fail the whole history.
    std::optional<DecodingError> error;
    JsonReader reader(value.toObject(), {}, error);
    HistoryMessage::ContentBlock block;
    block.type = reader.requiredString(QStringLiteral("type"));
    block.text = reader.optionalString(QStringLiteral("text"));
    if (error)
        return std::nullopt;
    return block;
}

// A string, or an array whose every element is a valid block; anything else is the empty text.
HistoryMessage::MessageContent readContent(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        return QString();
    const QJsonArray array = value.toArray();
    QList<HistoryMessage::ContentBlock> blocks;
    blocks.reserve(array.size());
    for (const QJsonValue &element : array) {
        auto block = readBlock(element);
        // One bad element discards the blocks before it as well: [{"type":"text"}, 5] reads as the
        // empty text. An empty array, though, gives an empty list of blocks.
        if (!block)
            return QString();
        blocks.append(std::move(*block));
    }
    return blocks;
}
} // namespace

QByteArray ChatRequest::toJson() const {
    return compact(QJsonObject{{QStringLiteral("message"), message}});
}

QByteArray ActionsRequest::toJson() const {
    // With no arguments this stays an empty object, so "data" is still sent, as {}.
    QJsonObject arguments;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        arguments.insert(it.key(), it.value());
    return compact(QJsonObject{
        {QStringLiteral("domain"), domain},
        {QStringLiteral("action"), action},
        {QStringLiteral("data"), arguments},
    });
}

template <typename Data> Decoded<ResponseEnvelope<Data>> ResponseEnvelope<Data>::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    ResponseEnvelope envelope;
    envelope.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.optionalObject(QStringLiteral("data")))
        envelope.data = Data::read(*data);
    // The members are not checked against each other: a false "success" without an "error" still
    // decodes, and errorMessageOr() then gives the fallback.
    if (auto object = root.optionalObject(QStringLiteral("error")))
        envelope.error = APIError{object->requiredString(QStringLiteral("message"))};
    return finish(std::move(envelope), error);
}

// The template's body is visible only in this file, so each data type needs its instantiation
// here, matched by an extern declaration in the header. Without it, callers of decode() would not
// link.
template struct ResponseEnvelope<ChatData>;
template struct ResponseEnvelope<TierData>;
template struct ResponseEnvelope<SegmentStatusData>;
template struct ResponseEnvelope<HistoryData>;

ChatData ChatData::read(JsonReader &data) {
    ChatData chat;
    chat.response = data.requiredString(QStringLiteral("response"));
    // An absent "metadata" leaves the member unset, while one without "tools_used" gives a
    // Metadata whose list is unset.
    if (auto metadata = data.optionalObject(QStringLiteral("metadata")))
        chat.metadata = Metadata{metadata->optionalStringArray(QStringLiteral("tools_used"))};
    return chat;
}

TierData TierData::read(JsonReader &data) {
    return {data.optionalString(QStringLiteral("tier")), data.optionalString(QStringLiteral("max_tier"))};
}

SegmentStatusData SegmentStatusData::read(JsonReader &data) {
    return {data.requiredBool(QStringLiteral("has_active_segment"))};
}

HistoryData HistoryData::read(JsonReader &data) {
    HistoryData history;
    for (JsonReader &message : data.requiredObjectArray(QStringLiteral("messages"))) {
        HistoryMessage decoded;
        decoded.role = message.requiredString(QStringLiteral("role"));
        // The member itself is required, but its type is free: a number here reads as the empty
        // text.
        decoded.content = readContent(message.requiredValue(QStringLiteral("content")));
        history.messages.append(std::move(decoded));
    }
    return history;
}

Decoded<HealthResponse> HealthResponse::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    HealthResponse response;
    response.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.requiredObject(QStringLiteral("data"))) {
        response.data.status = data->requiredString(QStringLiteral("status"));
        if (auto components = data->optionalObject(QStringLiteral("components"))) {
            HealthData::Components parts;
            if (auto database = components->optionalObject(QStringLiteral("database")))
                parts.database =
                    HealthData::Components::DatabaseInfo{database->optionalNumber(QStringLiteral("latency_ms"))};
            // Set even when "database" is absent, so {"components":{}} differs from no components
            // at all.
            response.data.components = parts;
        }
    }
    return finish(std::move(response), error);
}
