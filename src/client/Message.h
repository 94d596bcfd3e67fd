#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

// One chat message. A value: fixed at creation, equal when all four fields are equal.
struct Message {
    enum class Role { User, Assistant };

    QUuid id;
    Role role = Role::User;
    QString content;
    QDateTime timestamp;

    // A new message with a fresh random id, stamped now.
    static Message make(Role role, QString content);

    // "user" / "assistant", as the wire formats write them.
    static QString roleText(Role role);

    bool operator==(const Message &) const = default;
};
