// The notification body against a count of user-perceived characters over the boundaries of the whole reply.
#include "FuzzInput.h"
#include "GraphemeBoundaries.h"
#include "NotificationBody.h"
#include "TestText.h"

using namespace Qt::StringLiterals;

namespace {

// Each boundary after position 0 closes one character, so counting boundaries counts characters.
// The count starts at 1 because the boundary at 0 closes none.
QString expectedBody(const QString &reply) {
    const GraphemeBoundaries boundaries(reply);
    int characters = 0;
    for (qsizetype at = 1; at <= reply.size(); ++at) {
        if (boundaries.isBoundary(at) && ++characters == NotificationBody::maxCharacters) {
            // A reply of exactly the maximum comes back whole; one character more and it is cut at
            // this boundary and gets the dots.
            return at == reply.size() ? reply : reply.left(at) + u"..."_s;
        }
    }
    // Reached when the reply has fewer characters than the maximum, the empty reply included.
    return reply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString reply = FuzzInput::text(data, size);
    const QString actual = NotificationBody::fromReply(reply);
    const QString expected = expectedBody(reply);
    if (actual != expected) {
        FuzzInput::fail(u"reply    \"%1\"\nexpected \"%2\"\nbody     \"%3\""_s.arg(
            TestText::escaped(reply), TestText::escaped(expected), TestText::escaped(actual)));
    }
    return 0;
}
