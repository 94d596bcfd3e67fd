#pragma once

#include <QList>
#include <QStringView>

// How a message's text is laid out in the conversation: cut into segments that the list shows as rows of their own,
// so that only the rows in view are ever laid out, whatever the message's length. Every line of the text belongs to
// exactly one segment, and segments are cut at line breaks: the break between two segments belongs to neither, as the
// next segment starts on a line of its own anyway. Only a line longer than a whole segment is cut inside, after a
// space where it has one. Fenced code blocks are cut from the prose around them, so that they can be set apart.
namespace MessageLayout {

// A fenced code block: a line that starts with three backticks (and may name a language), the lines of code, and the
// line that starts with the next three backticks, ending there. Positions are UTF-16 indices; start and end lie at
// line boundaries, and [contentStart, contentEnd) is the code without the fences and the language word.
struct CodeBlock {
    qsizetype start;
    qsizetype end;
    qsizetype contentStart;
    qsizetype contentEnd;
    friend bool operator==(const CodeBlock &, const CodeBlock &) = default;
};

struct Segment {
    qsizetype start;
    qsizetype length;
    // The code block the segment is part of, or -1 for prose.
    int codeBlock = -1;
    // The next segment goes on with the same line: no line break lies between them.
    bool joinsNext = false;
    friend bool operator==(const Segment &, const Segment &) = default;
};

struct Limits {
    int maxLines = 24;
    qsizetype maxLength = 2048;
};

// The length of the line break at a position: 2 for CR LF, 1 for LF, CR and the Unicode line and paragraph
// separators, 0 where none is.
qsizetype lineBreakLength(QStringView text, qsizetype at);

// The fenced code blocks, as the highlighter's fenced-code pattern finds them, of those that open and close at the
// start of a line.
QList<CodeBlock> codeBlocks(QStringView text);

// The segments in order; an empty text is one empty segment.
QList<Segment> segments(QStringView text, const QList<CodeBlock> &blocks, Limits limits = {});

} // namespace MessageLayout
