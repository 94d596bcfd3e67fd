#include "WireFormats.h"

#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

template <typename T> Decoded<T> finish(T value, const std::optional<DecodingError> &error) {
    if (error)
        return std::unexpected(*error);
    return value;
}

std::optional<APIError> readError(JsonReader &envelope) {
    auto object = envelope.optionalObject(QStringLiteral("error"));
    if (!object)
        return std::nullopt;
    return APIError{object->requiredString(QStringLiteral("message"))};
}

std::optional<HistoryResponse::HistoryMessage::ContentBlock> readBlock(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    std::optional<DecodingError> error;
    JsonReader reader(value.toObject(), {}, error);
    HistoryResponse::HistoryMessage::ContentBlock block;
    block.type = reader.requiredString(QStringLiteral("type"));
    block.text = reader.optionalString(QStringLiteral("text"));
    if (error)
        return std::nullopt;
    return block;
}

// A string, or an array whose every element is a valid block; anything else is the empty text.
HistoryResponse::HistoryMessage::MessageContent readContent(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        return QString();
    const QJsonArray array = value.toArray();
    QList<HistoryResponse::HistoryMessage::ContentBlock> blocks;
    blocks.reserve(array.size());
    for (const QJsonValue &element : array) {
        auto block = readBlock(element);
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
    QJsonObject arguments;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        arguments.insert(it.key(), it.value());
    return compact(QJsonObject{
        {QStringLiteral("domain"), domain},
        {QStringLiteral("action"), action},
        {QStringLiteral("data"), arguments},
    });
}

Decoded<ChatResponse> ChatResponse::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    ChatResponse response;
    response.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.optionalObject(QStringLiteral("data"))) {
        ChatData chat;
        chat.response = data->requiredString(QStringLiteral("response"));
        if (auto metadata = data->optionalObject(QStringLiteral("metadata")))
            chat.metadata = ChatData::Metadata{metadata->optionalStringArray(QStringLiteral("tools_used"))};
        response.data = std::move(chat);
    }
    response.error = readError(root);
    return finish(std::move(response), error);
}

Decoded<TierResponse> TierResponse::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    TierResponse response;
    response.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.optionalObject(QStringLiteral("data"))) {
        TierData tier;
        tier.tier = data->optionalString(QStringLiteral("tier"));
        tier.maxTier = data->optionalString(QStringLiteral("max_tier"));
        response.data = std::move(tier);
    }
    response.error = readError(root);
    return finish(std::move(response), error);
}

Decoded<SegmentStatusResponse> SegmentStatusResponse::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    SegmentStatusResponse response;
    response.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.optionalObject(QStringLiteral("data")))
        response.data = SegmentStatusData{data->requiredBool(QStringLiteral("has_active_segment"))};
    response.error = readError(root);
    return finish(std::move(response), error);
}

Decoded<HistoryResponse> HistoryResponse::decode(const QByteArray &body) {
    std::optional<DecodingError> error;
    JsonReader root(body, error);
    HistoryResponse response;
    response.success = root.requiredBool(QStringLiteral("success"));
    if (auto data = root.optionalObject(QStringLiteral("data"))) {
        HistoryData history;
        for (JsonReader &message : data->requiredObjectArray(QStringLiteral("messages"))) {
            HistoryMessage decoded;
            decoded.role = message.requiredString(QStringLiteral("role"));
            decoded.content = readContent(message.requiredValue(QStringLiteral("content")));
            history.messages.append(std::move(decoded));
        }
        response.data = std::move(history);
    }
    response.error = readError(root);
    return finish(std::move(response), error);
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
            response.data.components = parts;
        }
    }
    return finish(std::move(response), error);
}
