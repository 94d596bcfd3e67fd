#pragma once

#include <QList>
#include <QString>

// Colours the markdown syntax of a message without rendering it: every character stays where it is, markers
// included. Eleven fixed patterns (headings, bold, italics, inline and fenced code, links, list markers, quotes)
// are matched on the plain text in that order; where their matches overlap, the later pattern's colour wins.
// Matches that begin or end inside a user-perceived character (a letter and its combining mark, an emoji
// sequence, a surrogate pair) are left uncoloured. Linear in the text's length, whatever the text.
class MarkdownHighlighter {
public:
    enum class Colour { Blue, Orange, Purple, Green, Cyan, Pink, Secondary };

    // A span of the input in UTF-16 code units (QString positions), ready for QTextCharFormat.
    struct ColourRun {
        int start;
        int length;
        MarkdownHighlighter::Colour colour;
        friend bool operator==(const ColourRun &, const ColourRun &) = default;
    };

    MarkdownHighlighter() = delete;

    // The final colours: runs that do not overlap, sorted by start; adjacent runs of one colour are merged.
    // Characters outside every run keep the bubble's own text colour.
    static QList<ColourRun> highlight(const QString &text);
};
