#include "SegmentOffsets.h"

#include "MessageLayout.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace SegmentOffsets {

namespace {

constexpr qsizetype wordReach = 1024;

bool isCrLf(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text[at] == u'\r' && text[at + 1] == u'\n';
}

} // namespace

qsizetype toPosition(QStringView text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    qsizetype position = 0;
    // The LF of a CR LF takes no position of its own; an offset between the two counts the CR, so lies after the
    // break.
    for (qsizetype at = 0; at < offset; ++at) {
        if (!(at > 0 && text[at] == u'\n' && text[at - 1] == u'\r'))
            ++position;
    }
    return position;
}

qsizetype toOffset(QStringView text, qsizetype position) {
    position = std::max<qsizetype>(position, 0);
    qsizetype at = 0;
    for (; at < text.size() && position > 0; --position)
        at += isCrLf(text, at) ? 2 : 1;
    return at;
}

Range lineAround(QStringView text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    // Inside a CR LF, the offset belongs to the line before it, as on the CR.
    if (offset > 0 && offset < text.size() && text[offset] == u'\n' && text[offset - 1] == u'\r')
        --offset;
    qsizetype start = offset;
    while (start > 0 && MessageLayout::lineBreakLength(text, start - 1) == 0)
        --start;
    qsizetype end = offset;
    while (end < text.size() && MessageLayout::lineBreakLength(text, end) == 0)
        ++end;
    return {start, end};
}

Range wordAround(QStringView text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    if (text.isEmpty())
        return {0, 0};
    // Only the text near the offset is searched, so that each move of a drag by words costs the same in a message
    // of any length; a word longer than the reach is taken in pieces.
    const qsizetype from = std::max<qsizetype>(0, offset - wordReach);
    const QStringView near = text.sliced(from, std::min(text.size(), offset + wordReach) - from);
    const qsizetype at = offset - from;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, near.data(), near.size());
    // At the text's end the word is the last one; elsewhere the one that starts at or runs over the offset.
    finder.setPosition(at == near.size() ? at - 1 : at);
    const qsizetype start = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
    finder.setPosition(start);
    const qsizetype end = finder.toNextBoundary();
    return {from + start, from + (end < 0 ? near.size() : end)};
}

} // namespace SegmentOffsets
