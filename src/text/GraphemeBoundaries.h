#pragma once

#include <QString>

#include <vector>

// The boundaries between user-perceived characters (grapheme clusters) of a text, as ICU's character break
// iterator finds them, computed once for the whole text so that each question costs nothing.
class GraphemeBoundaries {
public:
    explicit GraphemeBoundaries(const QString &text);

    // False when ICU could not provide its iterator; then no position counts as a boundary.
    bool isValid() const { return !m_boundaries.empty(); }
    // Positions run from 0 to the text's size, both of which are boundaries.
    bool isBoundary(qsizetype position) const { return isValid() && m_boundaries[static_cast<std::size_t>(position)]; }

private:
    std::vector<bool> m_boundaries;
};
