/*
 * Fills a table of flags from one GraphemeIterator walk, and leaves it empty when the iterator is
 * invalid.
 */
#include "GraphemeBoundaries.h"

#include "GraphemeIterator.h"

GraphemeBoundaries::GraphemeBoundaries(const QString &text) {
    GraphemeIterator characters(text);
    if (!characters.isValid()) {
        return;
    }
    // The extra entry holds the boundary at the text's end.
    m_boundaries.assign(static_cast<std::size_t>(text.size()) + 1, false);
    m_boundaries[0] = true;
    for (qsizetype at = characters.next(); at >= 0; at = characters.next()) {
        m_boundaries[static_cast<std::size_t>(at)] = true;
    }
}
