#include "NotificationBody.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace NotificationBody {

QString fromReply(const QString &reply) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        // Without segmentation data nothing can be cut safely; the daemon shortens long bodies itself.
        return reply;
    }
    // Read-only alias: ICU and QString share UTF-16, so boundaries are QString indices.
    const icu::UnicodeString text(false, reinterpret_cast<const UChar *>(reply.utf16()), int32_t(reply.size()));
    characters->setText(text);

    int32_t end = characters->first();
    for (int counted = 0; counted < maxCharacters; ++counted) {
        end = characters->next();
        if (end == icu::BreakIterator::DONE) {
            return reply;
        }
    }
    if (end >= text.length()) {
        return reply;
    }
    return reply.left(end) + QStringLiteral("...");
}

} // namespace NotificationBody
