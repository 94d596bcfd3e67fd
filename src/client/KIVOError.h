#pragma once

#include <QString>

// The client's own failures, each with the text the user sees.
class KIVOError {
public:
    enum class Kind { HttpError, ApiError, InvalidResponse };

    // The messages of an API error whose answer carries none; description() translates them.
    static constexpr const char *unknownError = QT_TRANSLATE_NOOP("KIVOError", "Unknown error");
    //: The service answers each message under a model tier, which KIVO reads and switches
    static constexpr const char *getTierFailed = QT_TRANSLATE_NOOP("KIVOError", "Failed to get tier");
    static constexpr const char *setTierFailed = QT_TRANSLATE_NOOP("KIVOError", "Failed to set tier");
    //: A segment is a task the service works on for the account
    static constexpr const char *segmentStatusFailed = QT_TRANSLATE_NOOP("KIVOError", "Failed to get segment status");

    static KIVOError httpError(int statusCode);
    static KIVOError apiError(const QString &message);
    static KIVOError invalidResponse();

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_statusCode; }
    const QString &message() const { return m_message; }

    // "HTTP error: 404", the service's message, or "Invalid response from server", in the user's language
    // where the text is KIVO's own.
    QString description() const;
    // The case name with its payload: "httpError(404)", "apiError(\"…\")", "invalidResponse".
    QString diagnostic() const;

    bool operator==(const KIVOError &) const = default;

private:
    KIVOError(Kind kind, int statusCode, QString message);

    Kind m_kind;
    int m_statusCode = 0;
    QString m_message;
};
