#pragma once

#include <QString>

// The client's own failures, each with the text the user sees.
class KIVOError {
public:
    enum class Kind { HttpError, ApiError, InvalidResponse };

    static KIVOError httpError(int statusCode);
    static KIVOError apiError(const QString &message);
    static KIVOError invalidResponse();

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_statusCode; }
    const QString &message() const { return m_message; }

    // "HTTP error: 404", the service's message, or "Invalid response from server".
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
