/*
 * Each history entry goes through two helpers, one for its role and one for its text, and an entry
 * whose role is not recognised is skipped before its text is looked at.
 */
#include "HistoryConversion.h"

#include "StripEmotionTags.h"

#include <optional>

namespace {
std::optional<Message::Role> roleOf(const QString &role) {
    if (role == QLatin1String("user"))
        return Message::Role::User;
    if (role == QLatin1String("assistant"))
        return Message::Role::Assistant;
    return std::nullopt;
}

QString textOf(const HistoryMessage::MessageContent &content) {
    if (const auto *text = std::get_if<QString>(&content))
        return *text;
    for (const auto &block : std::get<QList<HistoryMessage::ContentBlock>>(content)) {
        // The first block of this type decides even when it carries no text: the result is then
        // empty, and later blocks are not tried.
        if (block.type == QLatin1String("text"))
            return block.text.value_or(QString());
    }
    return {};
}
} // namespace

QList<Message> messagesFromHistory(const QList<HistoryMessage> &history) {
    QList<Message> messages;
    messages.reserve(history.size());
    for (const auto &entry : history) {
        if (const auto role = roleOf(entry.role))
            messages.append(Message::make(*role, stripEmotionTags(textOf(entry.content))));
    }
    return messages;
}
