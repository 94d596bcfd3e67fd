#include "GraphemeBoundaries.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// Below U+0300 there is no combining mark, joiner, prepended mark, Hangul jamo or regional indicator, so no two
// such characters join: every position is a boundary except inside a CR LF pair. Most replies are such text,
// and they skip the iterator, which costs more than all the pattern scans together.
bool joinsNoCharacters(const QString &text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
}

} // namespace

GraphemeBoundaries::GraphemeBoundaries(const QString &text) {
    const auto size = static_cast<std::size_t>(text.size());
    if (joinsNoCharacters(text)) {
        m_boundaries.assign(size + 1, true);
        for (std::size_t at = 1; at < size; ++at) {
            if (text[at - 1] == u'\r' && text[at] == u'\n') {
                m_boundaries[at] = false;
            }
        }
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return;
    }
    const icu::UnicodeString alias(false, reinterpret_cast<const UChar *>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
    characters->setText(alias);
    m_boundaries.assign(size + 1, false);
    for (int32_t at = characters->first(); at != icu::BreakIterator::DONE; at = characters->next()) {
        m_boundaries[static_cast<std::size_t>(at)] = true;
    }
}
