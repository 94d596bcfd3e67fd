#include "NotificationBody.h"

#include "GraphemeIterator.h"

namespace NotificationBody {

QString fromReply(const QString &reply) {
    GraphemeIterator characters(reply);
    if (!characters.isValid()) {
        // Without segmentation data nothing can be cut safely; the daemon shortens long bodies itself.
        return reply;
    }
    qsizetype end = 0;
    for (int counted = 0; counted < maxCharacters; ++counted) {
        end = characters.next();
        if (end < 0) {
            return reply;
        }
    }
    if (end >= reply.size()) {
        return reply;
    }
    return reply.left(end) + QStringLiteral("...");
}

} // namespace NotificationBody
