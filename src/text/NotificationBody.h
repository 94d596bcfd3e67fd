#pragma once

#include <QString>

// The body of a reply notification: the reply itself up to 100 user-perceived characters,
// else its first 100 followed by "...". A character (a letter with its marks, an emoji
// sequence, a flag) is never cut in half.
namespace NotificationBody {
inline constexpr int maxCharacters = 100;

QString fromReply(const QString &reply);
} // namespace NotificationBody
