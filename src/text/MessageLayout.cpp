#include "MessageLayout.h"

#include "GraphemeIterator.h"
#include "MarkdownMatcher.h"

#include <algorithm>

namespace MessageLayout {

namespace {

bool isLineStart(QStringView text, qsizetype at) {
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    // Between the CR and the LF of one break is no line start.
    if (before == u'\r' && at < text.size() && text[at] == u'\n')
        return false;
    return before == u'\n' || before == u'\r' || before == QChar::LineSeparator || before == QChar::ParagraphSeparator;
}

// The length of the line break that ends just before a line start (not the text's start).
qsizetype breakBefore(QStringView text, qsizetype lineStart) {
    return lineStart >= 2 && text[lineStart - 1] == u'\n' && text[lineStart - 2] == u'\r' ? 2 : 1;
}

// Where the line that starts at a position ends (at its break, or at the text's end).
qsizetype lineEnd(QStringView text, qsizetype from) {
    while (from < text.size() && lineBreakLength(text, from) == 0)
        ++from;
    return from;
}

// Where a line longer than a segment is cut: after the last space in the second half of [start, limit), else at the
// last boundary between user-perceived characters before the limit, else (a single character longer than a segment)
// at the limit itself.
qsizetype cutInsideLine(QStringView text, qsizetype start, qsizetype limit) {
    for (qsizetype at = limit; at > start + (limit - start) / 2; --at) {
        if (text[at - 1] == u' ' || text[at - 1] == u'\t')
            return at;
    }
    // Below U+0300 no two characters join (there is no CR LF inside a line).
    if (text[limit - 1].unicode() < 0x300 && text[limit].unicode() < 0x300)
        return limit;
    const qsizetype end = std::min(text.size(), limit + 2);
    GraphemeIterator characters(text.sliced(start, end - start));
    qsizetype last = start;
    for (qsizetype at = characters.next(); at >= 0 && start + at <= limit; at = characters.next())
        last = start + at;
    return last > start ? last : limit;
}

} // namespace

qsizetype lineBreakLength(QStringView text, qsizetype at) {
    const QChar c = text[at];
    if (c == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ? 1 : 0;
}

QList<CodeBlock> codeBlocks(QStringView text) {
    QList<CodeBlock> blocks;
    for (const MarkdownMatcher::Span &span : MarkdownMatcher(text).fencedCode()) {
        const qsizetype closing = span.end - 3;
        if (!isLineStart(text, span.start) || closing <= span.start || !isLineStart(text, closing))
            continue;
        const qsizetype openingEnd = lineEnd(text, span.start);
        const qsizetype contentStart = openingEnd + lineBreakLength(text, openingEnd);
        const qsizetype contentEnd = std::max(contentStart, closing - breakBefore(text, closing));
        blocks.append({span.start, lineEnd(text, span.end), contentStart, contentEnd});
    }
    return blocks;
}

QList<Segment> segments(QStringView text, const QList<CodeBlock> &blocks, Limits limits) {
    QList<Segment> segments;
    qsizetype segmentStart = 0;
    int segmentLines = 0;
    int segmentBlock = -1;
    auto block = blocks.cbegin();
    qsizetype lineStart = 0;
    while (true) {
        while (block != blocks.cend() && block->end < lineStart)
            ++block;
        const int lineBlock = block != blocks.cend() && block->start <= lineStart ? int(block - blocks.cbegin()) : -1;
        const qsizetype end = lineEnd(text, lineStart);
        // A new segment for a change between prose and code, or once the segment is full.
        if (segmentLines > 0 &&
            (lineBlock != segmentBlock || segmentLines == limits.maxLines || end - segmentStart > limits.maxLength)) {
            const qsizetype previousEnd = lineStart - breakBefore(text, lineStart);
            segments.append({segmentStart, previousEnd - segmentStart, segmentBlock});
            segmentLines = 0;
        }
        if (segmentLines == 0) {
            segmentStart = lineStart;
            segmentBlock = lineBlock;
            // A line longer than a segment goes in pieces of its own.
            while (end - segmentStart > limits.maxLength) {
                const qsizetype cut = cutInsideLine(text, segmentStart, segmentStart + limits.maxLength);
                segments.append({segmentStart, cut - segmentStart, segmentBlock, true});
                segmentStart = cut;
            }
        }
        ++segmentLines;
        if (end == text.size()) {
            segments.append({segmentStart, end - segmentStart, segmentBlock});
            return segments;
        }
        lineStart = end + lineBreakLength(text, end);
    }
}

} // namespace MessageLayout
