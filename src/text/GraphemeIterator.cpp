#include "GraphemeIterator.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

// Below U+0300 there is no combining mark, joiner, prepended mark, Hangul jamo or regional indicator, so no two
// such characters join: every position is a boundary except inside a CR LF pair. Most texts are such text, and
// they skip the iterator, which costs more than all of the highlighter's pattern scans together.
bool joinsNoCharacters(QStringView text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; });
}

} // namespace

struct GraphemeIterator::Icu {
    explicit Icu(QStringView text)
        // Read-only alias: ICU and QString share UTF-16, so ICU's boundaries are QString indices.
        : text(false, reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size())) {}

    icu::UnicodeString text;
    std::unique_ptr<icu::BreakIterator> characters;
};

GraphemeIterator::GraphemeIterator(QStringView text) : m_text(text) {
    if (joinsNoCharacters(text)) {
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        m_valid = false;
        return;
    }
    m_icu = std::make_unique<Icu>(text);
    m_icu->characters = std::move(characters);
    m_icu->characters->setText(m_icu->text);
    m_icu->characters->first();
}

GraphemeIterator::~GraphemeIterator() = default;

qsizetype GraphemeIterator::next() {
    if (m_icu) {
        const int32_t at = m_icu->characters->next();
        return at == icu::BreakIterator::DONE ? -1 : at;
    }
    if (!m_valid || m_position >= m_text.size()) {
        return -1;
    }
    ++m_position;
    if (m_position < m_text.size() && m_text[m_position - 1] == u'\r' && m_text[m_position] == u'\n') {
        ++m_position;
    }
    return m_position;
}

qsizetype GraphemeIterator::count(QStringView text) {
    GraphemeIterator characters(text);
    qsizetype count = 0;
    while (characters.next() >= 0) {
        ++count;
    }
    return count;
}
