#pragma once

#include <QStringView>

// Where a place in a segment's text lies in the text item that shows it, and back. The text item's document counts a
// CR LF as one position (a single paragraph break); every other UTF-16 unit is one position, a surrogate pair two.
// Both directions clamp what they are given to the text, so that a place past either end stays at that end.
namespace SegmentOffsets {

struct Range {
    qsizetype start;
    qsizetype end;
    friend bool operator==(const Range &, const Range &) = default;
};

// The document position of a UTF-16 offset into the text; an offset between the CR and the LF of a break is taken
// after the break.
qsizetype toPosition(QStringView text, qsizetype offset);

// The UTF-16 offset of a document position.
qsizetype toOffset(QStringView text, qsizetype position);

// The line around an offset, without its line break: where a triple click selects. An offset on a break belongs to
// the line the break ends.
Range lineAround(QStringView text, qsizetype offset);

// The word (or run of spaces or punctuation) around an offset, by Unicode's word boundaries: what a double click
// selects, and how a drag that follows one grows.
Range wordAround(QStringView text, qsizetype offset);

} // namespace SegmentOffsets
