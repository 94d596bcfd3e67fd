#include "StripEmotionTags.h"

#include <QStringView>

#include <unicode/uchar.h>

namespace {

constexpr QStringView openingTag = u"<kivo:my_emotion>";
constexpr QStringView closingTag = u"</kivo:my_emotion>";

// Trims the Unicode White_Space characters (which include every line break) at both ends. None of them lies
// outside the BMP, so checking code units is the same as checking code points.
QString trimUnicodeWhiteSpace(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && u_isUWhiteSpace(text.at(begin).unicode())) {
        ++begin;
    }
    while (end > begin && u_isUWhiteSpace(text.at(end - 1).unicode())) {
        --end;
    }
    return text.mid(begin, end - begin);
}

} // namespace

// A direct scan with the same result as replacing every match of the lazy pattern, left to right, without
// overlaps: the earliest match starts at the first opening tag at or after the scan position (one line feed
// earlier when the line feed directly precedes it) and ends at the first closing tag after that opening tag.
// Once no closing tag follows an opening tag, none follows any later one either, so the scan stops there. The
// regex engine instead retries the lazy run from every later opening tag, which is quadratic.
QString stripEmotionTags(const QString &text) {
    const QStringView view(text);
    QString kept;
    qsizetype position = 0;
    while (true) {
        const qsizetype opening = view.indexOf(openingTag, position);
        if (opening < 0) {
            break;
        }
        const qsizetype closing = view.indexOf(closingTag, opening + openingTag.size());
        if (closing < 0) {
            break;
        }
        const qsizetype matchStart = (opening > position && view.at(opening - 1) == u'\n') ? opening - 1 : opening;
        if (kept.isNull()) {
            kept.reserve(text.size());
        }
        kept.append(view.sliced(position, matchStart - position));
        position = closing + closingTag.size();
    }
    if (position == 0) {
        return trimUnicodeWhiteSpace(text);
    }
    kept.append(view.sliced(position));
    return trimUnicodeWhiteSpace(kept);
}
