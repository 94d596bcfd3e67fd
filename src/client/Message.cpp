/*
 * Builds chat messages, each with its own id and creation time, and names their senders.
 */
#include "Message.h"

Message Message::make(Role role, QString content) {
    return Message{QUuid::createUuid(), role, std::move(content), QDateTime::currentDateTime()};
}

QString Message::roleText(Role role) {
    return role == Role::User ? QStringLiteral("user") : QStringLiteral("assistant");
}
