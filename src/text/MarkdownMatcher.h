#pragma once

#include <QList>
#include <QStringView>

// Finds every match of the highlighter's patterns in a text, exactly as ICU's RegexMatcher::find() reports them
// with the multi-line option: leftmost match first, the scan going on from the end of each match, spans in UTF-16
// code units. Each pattern has a hand-written scanner, linear in the text's length; the engine itself backtracks
// into quadratic time on runs of "[", of blank lines and the like.
class MarkdownMatcher {
public:
    struct Span {
        qsizetype start;
        qsizetype end;
        friend bool operator==(const Span &, const Span &) = default;
    };

    explicit MarkdownMatcher(QStringView text) : m_text(text) {}

    // ^#{1,6}\s.*$
    QList<Span> headings() const;
    // \*\*[^*]+\*\*  and  __[^_]+__
    QList<Span> bold(char16_t marker) const;
    // (?<!\*)\*(?!\*)[^*]+(?<!\*)\*(?!\*)  and the same with _
    QList<Span> italics(char16_t marker) const;
    // `[^`\n]+`
    QList<Span> inlineCode() const;
    // ```[\s\S]*?```
    QList<Span> fencedCode() const;
    // \[([^\]]+)\]\([^\)]+\)
    QList<Span> links() const;
    // ^[\s]*[-*+]\s
    QList<Span> bulletMarkers() const;
    // ^[\s]*\d+\.\s
    QList<Span> numberMarkers() const;
    // ^>\s.*$
    QList<Span> quotes() const;

    // The engine's character classes: \s, \d, and the line terminators that "." does not match and ^ and $
    // stop at.
    static bool isSpace(char32_t c);
    static bool isDigit(char32_t c);
    static bool isLineTerminator(char32_t c) {
        return (c >= 0x0a && c <= 0x0d) || c == 0x85 || c == 0x2028 || c == 0x2029;
    }

private:
    qsizetype nextLineStart(qsizetype from) const;
    qsizetype restOfLine(qsizetype from) const;
    template <typename MatchAt> QList<Span> atLineStarts(MatchAt matchAt) const;

    QStringView m_text;
};
