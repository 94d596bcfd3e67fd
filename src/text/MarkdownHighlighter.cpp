/*
 * Turns a text into colour runs in two steps. The matches of each pattern are first painted into
 * an array with one entry per UTF-16 unit; one scan of that array then gathers equal neighbours
 * into runs, which therefore come out sorted and without overlaps.
 */
#include "MarkdownHighlighter.h"

#include "GraphemeBoundaries.h"
#include "MarkdownMatcher.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Colour = MarkdownHighlighter::Colour;
using Span = MarkdownMatcher::Span;

// Must differ from each Colour value, which run from 0 to 6, and fit the array's one-byte entries.
constexpr std::uint8_t uncoloured = 0xff;

} // namespace

QList<MarkdownHighlighter::ColourRun> MarkdownHighlighter::highlight(const QString &text) {
    if (text.isEmpty()) {
        return {};
    }
    const GraphemeBoundaries boundaries(text);
    if (!boundaries.isValid()) {
        return {};
    }

    // Later patterns paint over earlier ones; a match cut inside a user-perceived character paints nothing.
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(text.size()), uncoloured);
    const auto paint = [&](const QList<Span> &spans, Colour colour) {
        for (const Span &span : spans) {
            if (boundaries.isBoundary(span.start) && boundaries.isBoundary(span.end)) {
                std::fill(colours.begin() + span.start, colours.begin() + span.end, static_cast<std::uint8_t>(colour));
            }
        }
    };
    const MarkdownMatcher matcher(text);
    // The order of these calls settles overlaps: in `**a**` with the backticks, the bold part is
    // painted orange first and ends up green.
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
    while (at < size) {
        const std::uint8_t colour = colours[static_cast<std::size_t>(at)];
        int end = at + 1;
        while (end < size && colours[static_cast<std::size_t>(end)] == colour) {
            ++end;
        }
        // Unpainted stretches are gathered like the others but give no run; the scan still moves
        // on to their end.
        if (colour != uncoloured) {
            runs.append({at, end - at, static_cast<Colour>(colour)});
        }
        at = end;
    }
    return runs;
}
