#pragma once

#include "ClientError.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <expected>
#include <optional>
#include <variant>

// The JSON bodies exchanged with the service. Member names on the wire are snake case and never
// converted; readers are strict about types and ignore members they do not know.

template <typename T> using Decoded = std::expected<T, DecodingError>;

// Body of the chat call.
struct ChatRequest {
    QString message;

    QByteArray toJson() const;
};

// Body of every call to the actions endpoint: a named action of a domain with string arguments.
struct ActionsRequest {
    QString domain;
    QString action;
    QMap<QString, QString> data;

    QByteArray toJson() const;
};

// The error object inside a response envelope.
struct APIError {
    QString message;
    bool operator==(const APIError &) const = default;
};

class JsonReader;

// The envelope every answer but the health check comes in; only the type of "data" differs. "data" and
// "error" are both optional and are not required to exclude each other.
template <typename Data> struct ResponseEnvelope {
    bool success = false;
    std::optional<Data> data;
    std::optional<APIError> error;

    static Decoded<ResponseEnvelope> decode(const QByteArray &body);
    // The service's message when it sent an "error", else the caller's fallback.
    QString errorMessageOr(const QString &fallback) const { return error ? error->message : fallback; }
    bool operator==(const ResponseEnvelope &) const = default;
};

// "data" of the chat answer.
struct ChatData {
    struct Metadata {
        std::optional<QStringList> toolsUsed;
        bool operator==(const Metadata &) const = default;
    };
    QString response;
    std::optional<Metadata> metadata;

    static ChatData read(JsonReader &data);
    bool operator==(const ChatData &) const = default;
};

// "data" of both tier actions.
struct TierData {
    std::optional<QString> tier;
    std::optional<QString> maxTier;

    static TierData read(JsonReader &data);
    bool operator==(const TierData &) const = default;
};

// "data" of the segment status action.
struct SegmentStatusData {
    bool hasActiveSegment = false;

    static SegmentStatusData read(JsonReader &data);
    bool operator==(const SegmentStatusData &) const = default;
};

// One message of the history.
struct HistoryMessage {
    struct ContentBlock {
        QString type;
        std::optional<QString> text;
        bool operator==(const ContentBlock &) const = default;
    };
    // Either one text or a list of blocks. Content of any other shape reads as the empty text.
    using MessageContent = std::variant<QString, QList<ContentBlock>>;

    QString role;
    MessageContent content;
    bool operator==(const HistoryMessage &) const = default;
};

// "data" of the history call.
struct HistoryData {
    // Newest first, as the service sends them.
    QList<HistoryMessage> messages;

    static HistoryData read(JsonReader &data);
    bool operator==(const HistoryData &) const = default;
};

using ChatResponse = ResponseEnvelope<ChatData>;
using TierResponse = ResponseEnvelope<TierData>;
using SegmentStatusResponse = ResponseEnvelope<SegmentStatusData>;
using HistoryResponse = ResponseEnvelope<HistoryData>;

extern template struct ResponseEnvelope<ChatData>;
extern template struct ResponseEnvelope<TierData>;
extern template struct ResponseEnvelope<SegmentStatusData>;
extern template struct ResponseEnvelope<HistoryData>;

// Not an envelope: no "error", and "data" is required.
struct HealthResponse {
    struct HealthData {
        struct Components {
            struct DatabaseInfo {
                std::optional<double> latencyMs;
                bool operator==(const DatabaseInfo &) const = default;
            };
            std::optional<DatabaseInfo> database;
            bool operator==(const Components &) const = default;
        };
        QString status;
        std::optional<Components> components;
        bool operator==(const HealthData &) const = default;
    };

    bool success = false;
    HealthData data;

    static Decoded<HealthResponse> decode(const QByteArray &body);
    bool operator==(const HealthResponse &) const = default;
};
