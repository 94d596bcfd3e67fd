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

struct ChatResponse {
    struct ChatData {
        struct Metadata {
            std::optional<QStringList> toolsUsed;
            bool operator==(const Metadata &) const = default;
        };
        QString response;
        std::optional<Metadata> metadata;
        bool operator==(const ChatData &) const = default;
    };

    bool success = false;
    std::optional<ChatData> data;
    std::optional<APIError> error;

    static Decoded<ChatResponse> decode(const QByteArray &body);
    bool operator==(const ChatResponse &) const = default;
};

struct TierResponse {
    struct TierData {
        std::optional<QString> tier;
        std::optional<QString> maxTier;
        bool operator==(const TierData &) const = default;
    };

    bool success = false;
    std::optional<TierData> data;
    std::optional<APIError> error;

    static Decoded<TierResponse> decode(const QByteArray &body);
    bool operator==(const TierResponse &) const = default;
};

struct SegmentStatusResponse {
    struct SegmentStatusData {
        bool hasActiveSegment = false;
        bool operator==(const SegmentStatusData &) const = default;
    };

    bool success = false;
    std::optional<SegmentStatusData> data;
    std::optional<APIError> error;

    static Decoded<SegmentStatusResponse> decode(const QByteArray &body);
    bool operator==(const SegmentStatusResponse &) const = default;
};

struct HistoryResponse {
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
    struct HistoryData {
        // Newest first, as the service sends them.
        QList<HistoryMessage> messages;
        bool operator==(const HistoryData &) const = default;
    };

    bool success = false;
    std::optional<HistoryData> data;
    std::optional<APIError> error;

    static Decoded<HistoryResponse> decode(const QByteArray &body);
    bool operator==(const HistoryResponse &) const = default;
};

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
