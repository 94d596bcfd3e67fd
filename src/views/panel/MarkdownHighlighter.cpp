/*
 * Turns Markdown text into sorted, non-overlapping colour runs counted in UTF-16 units. The
 * matcher's spans are painted one pattern at a time into an array with one colour per unit, and
 * that array is then read once from left to right to collect the runs. Empty text, or a failure to
 * create ICU's iterator, gives no runs.
 */
#include "MarkdownHighlighter.h"

#include "MarkdownMatcher.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Colour = MarkdownHighlighter::Colour;
using Span = MarkdownMatcher::Span;

// Marks a unit that no pattern has painted; it must differ from every Colour value, or that colour
// would be dropped from the runs.
constexpr std::uint8_t uncoloured = 0xff;

// The user-perceived character boundaries of the text (positions 0 to size), from one pass of ICU's character
// break iterator. Empty when ICU cannot provide the iterator.
std::vector<bool> graphemeBoundaries(const QString &text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        return {};
    }
    // The alias reads the QString's own buffer without copying it, so the text must stay unchanged
    // until the walk below ends.
    const icu::UnicodeString alias(false, reinterpret_cast<const UChar *>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
    characters->setText(alias);
    // The extra entry is for the position after the last unit, where a span reaching the end of
    // the text has its end.
    std::vector<bool> boundaries(static_cast<std::size_t>(text.size()) + 1, false);
    for (int32_t at = characters->first(); at != icu::BreakIterator::DONE; at = characters->next()) {
        boundaries[static_cast<std::size_t>(at)] = true;
    }
    return boundaries;
}

} // namespace

QList<MarkdownHighlighter::ColourRun> MarkdownHighlighter::highlight(const QString &text) {
    if (text.isEmpty()) {
        return {};
    }
    const std::vector<bool> boundaries = graphemeBoundaries(text);
    if (boundaries.empty()) {
        return {};
    }

    // Later patterns paint over earlier ones; a match cut inside a user-perceived character paints nothing.
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(text.size()), uncoloured);
    const auto paint = [&](const QList<Span> &spans, Colour colour) {
        for (const Span &span : spans) {
            const auto start = static_cast<std::size_t>(span.start);
            const auto end = static_cast<std::size_t>(span.end);
            // For "*a*" followed by U+0301 the boundaries are 0, 1, 2 and 4, so a span [0, 3) is
            // skipped: the mark belongs to the last asterisk.
            if (boundaries[start] && boundaries[end]) {
                std::fill(colours.begin() + span.start, colours.begin() + span.end, static_cast<std::uint8_t>(colour));
            }
        }
    };
    const MarkdownMatcher matcher(text);
    paint(matcher.headings(), Colour::Blue);
    paint(matcher.bold(u'*'), Colour::Orange);
    paint(matcher.bold(u'_'), Colour::Orange);
    paint(matcher.italics(u'*'), Colour::Purple);
    paint(matcher.italics(u'_'), Colour::Purple);
    paint(matcher.inlineCode(), Colour::Green);
    paint(matcher.fencedCode(), Colour::Green);
    paint(matcher.links(), Colour::Cyan);
    paint(matcher.bulletMarkers(), Colour::Pink);
    paint(matcher.numberMarkers(), Colour::Pink);
    paint(matcher.quotes(), Colour::Secondary);

    QList<ColourRun> runs;
    const int size = static_cast<int>(colours.size());
    int at = 0;
    // Equal neighbours merge even when they come from different matches: Blue, Blue, Orange,
    // uncoloured gives {0, 2, Blue} and {2, 1, Orange}.
    while (at < size) {
        const std::uint8_t colour = colours[static_cast<std::size_t>(at)];
        int end = at + 1;
        while (end < size && colours[static_cast<std::size_t>(end)] == colour) {
            ++end;
        }
        if (colour != uncoloured) {
            runs.append({at, end - at, static_cast<Colour>(colour)});
        }
        at = end;
    }
    return runs;
}
