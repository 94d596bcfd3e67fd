#include "MarkdownMatcher.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

// Where the next `c` at or after a position is, for positions that never decrease: the characters between two
// answers are read once over all the questions, which keeps a scan that retries from every "[" linear.
class ForwardFinder {
public:
    ForwardFinder(QStringView text, char16_t c) : m_text(text), m_char(c) {}

    qsizetype from(qsizetype position) {
        if (m_asked < 0 || position < m_asked || (m_found >= 0 && m_found < position)) {
            m_asked = position;
            m_found = m_text.indexOf(QChar(m_char), position);
        }
        return m_found;
    }

private:
    QStringView m_text;
    char16_t m_char;
    qsizetype m_asked = -1;
    qsizetype m_found = -1;
};

// The end of the run of white space that starts at a position. Line starts inside one run of blank lines share
// the answer, so "[\s]*" is not walked again from each of them.
class SpaceRuns {
public:
    explicit SpaceRuns(QStringView text) : m_text(text) {}

    qsizetype endFrom(qsizetype position) {
        if (position < m_start || position > m_end) {
            m_start = position;
            m_end = position;
            while (m_end < m_text.size() && MarkdownMatcher::isSpace(m_text[m_end].unicode())) {
                ++m_end;
            }
        }
        return m_end;
    }

private:
    QStringView m_text;
    qsizetype m_start = -1;
    qsizetype m_end = -1;
};

} // namespace

bool MarkdownMatcher::isSpace(char32_t c) {
    // Most characters are ASCII, and ICU's property lookup costs more than the rest of a scan.
    if (c < 0x80) {
        return c == 0x20 || (c >= 0x09 && c <= 0x0d);
    }
    return u_isUWhiteSpace(static_cast<UChar32>(c));
}

bool MarkdownMatcher::isDigit(char32_t c) {
    return u_isdigit(static_cast<UChar32>(c));
}

// Where ^ can start a match: the start of the text, or just after a line terminator; never at the end of the text,
// and never between the CR and the LF of one line break, which find() steps over.
qsizetype MarkdownMatcher::nextLineStart(qsizetype from) const {
    const qsizetype size = m_text.size();
    if (from == 0) {
        return size > 0 ? 0 : -1;
    }
    for (qsizetype i = from - 1; i + 1 < size; ++i) {
        const char16_t c = m_text[i].unicode();
        if (isLineTerminator(c) && !(c == u'\r' && m_text[i + 1] == u'\n')) {
            return i + 1;
        }
    }
    return -1;
}

// ".*$" from a position: the dot stops at the first line terminator, and $ holds there unless it falls between a
// CR that the pattern's \s took and its LF. Giving back characters cannot help, as the dot took no terminator, so
// that case is no match (-1).
qsizetype MarkdownMatcher::restOfLine(qsizetype from) const {
    const qsizetype size = m_text.size();
    qsizetype end = from;
    while (end < size && !isLineTerminator(m_text[end].unicode())) {
        ++end;
    }
    if (end < size && m_text[end] == u'\n' && m_text[end - 1] == u'\r') {
        return -1;
    }
    return end;
}

// The patterns anchored at ^: tries each line start in turn and, after a match, goes on from the first line
// start at or after its end. matchAt gives a match's end, or -1.
template <typename MatchAt> QList<MarkdownMatcher::Span> MarkdownMatcher::atLineStarts(MatchAt matchAt) const {
    QList<Span> spans;
    qsizetype start = nextLineStart(0);
    while (start >= 0) {
        const qsizetype end = matchAt(start);
        if (end >= 0) {
            spans.append({start, end});
            start = nextLineStart(end);
        } else {
            start = nextLineStart(start + 1);
        }
    }
    return spans;
}

QList<MarkdownMatcher::Span> MarkdownMatcher::headings() const {
    const qsizetype size = m_text.size();
    return atLineStarts([&](qsizetype start) -> qsizetype {
        // \s cannot be a "#", so the number signs must be the whole run, and the run at most six long.
        qsizetype hashes = 0;
        while (hashes < 7 && start + hashes < size && m_text[start + hashes] == u'#') {
            ++hashes;
        }
        if (hashes >= 1 && hashes <= 6 && start + hashes < size && isSpace(m_text[start + hashes].unicode())) {
            return restOfLine(start + hashes + 1);
        }
        return -1;
    });
}

QList<MarkdownMatcher::Span> MarkdownMatcher::quotes() const {
    const qsizetype size = m_text.size();
    return atLineStarts([&](qsizetype start) -> qsizetype {
        if (start + 1 < size && m_text[start] == u'>' && isSpace(m_text[start + 1].unicode())) {
            return restOfLine(start + 2);
        }
        return -1;
    });
}

// The run between the markers cannot hold a marker, so it ends at the next marker and the closing pair must start
// there. When no marker follows the opening pair, no later pair can close either.
QList<MarkdownMatcher::Span> MarkdownMatcher::bold(char16_t marker) const {
    QList<Span> spans;
    const qsizetype size = m_text.size();
    const QChar markerChar(marker);
    qsizetype start = m_text.indexOf(markerChar);
    while (start >= 0 && start + 1 < size) {
        if (m_text[start + 1] != markerChar) {
            start = m_text.indexOf(markerChar, start + 2);
            continue;
        }
        const qsizetype close = m_text.indexOf(markerChar, start + 2);
        if (close < 0) {
            break;
        }
        if (close == start + 2) {
            start = start + 1;
            continue;
        }
        if (close + 1 < size && m_text[close + 1] == markerChar) {
            spans.append({start, close + 2});
            start = m_text.indexOf(markerChar, close + 2);
            continue;
        }
        start = close;
    }
    return spans;
}

// A single marker (no marker on either side), a run without markers, and the next marker, which must be single
// too. The lookbehind before the closing marker always holds: the character before it belongs to the run.
QList<MarkdownMatcher::Span> MarkdownMatcher::italics(char16_t marker) const {
    QList<Span> spans;
    const qsizetype size = m_text.size();
    const QChar markerChar(marker);
    qsizetype start = m_text.indexOf(markerChar);
    while (start >= 0) {
        const bool single =
            (start == 0 || m_text[start - 1] != markerChar) && start + 1 < size && m_text[start + 1] != markerChar;
        if (!single) {
            start = m_text.indexOf(markerChar, start + 1);
            continue;
        }
        const qsizetype close = m_text.indexOf(markerChar, start + 1);
        if (close < 0) {
            break;
        }
        if (close + 1 == size || m_text[close + 1] != markerChar) {
            spans.append({start, close + 1});
            start = m_text.indexOf(markerChar, close + 1);
            continue;
        }
        start = close;
    }
    return spans;
}

QList<MarkdownMatcher::Span> MarkdownMatcher::inlineCode() const {
    QList<Span> spans;
    const qsizetype size = m_text.size();
    qsizetype start = m_text.indexOf(u'`');
    while (start >= 0) {
        qsizetype stop = start + 1;
        while (stop < size && m_text[stop] != u'`' && m_text[stop] != u'\n') {
            ++stop;
        }
        if (stop == size) {
            break;
        }
        if (m_text[stop] == u'`' && stop > start + 1) {
            spans.append({start, stop + 1});
            start = m_text.indexOf(u'`', stop + 1);
        } else if (m_text[stop] == u'`') {
            start = stop;
        } else {
            start = m_text.indexOf(u'`', stop + 1);
        }
    }
    return spans;
}

// The lazy run ends at the first fence after the opening one; an opening fence with no fence after it leaves no
// later fence a partner either.
QList<MarkdownMatcher::Span> MarkdownMatcher::fencedCode() const {
    QList<Span> spans;
    constexpr QStringView fence = u"```";
    qsizetype start = m_text.indexOf(fence);
    while (start >= 0) {
        const qsizetype close = m_text.indexOf(fence, start + fence.size());
        if (close < 0) {
            break;
        }
        spans.append({start, close + fence.size()});
        start = m_text.indexOf(fence, close + fence.size());
    }
    return spans;
}

// The label runs to the next "]" and the target to the next ")" after it, with nothing to backtrack into. Both
// searches only move forward as the scan does, so a long run of "[" before one distant "]" stays linear.
QList<MarkdownMatcher::Span> MarkdownMatcher::links() const {
    QList<Span> spans;
    const qsizetype size = m_text.size();
    ForwardFinder labelEnd(m_text, u']');
    ForwardFinder targetEnd(m_text, u')');
    qsizetype start = m_text.indexOf(u'[');
    while (start >= 0) {
        const qsizetype close = labelEnd.from(start + 1);
        if (close < 0) {
            break;
        }
        if (close > start + 1 && close + 1 < size && m_text[close + 1] == u'(') {
            const qsizetype target = targetEnd.from(close + 2);
            if (target < 0) {
                break;
            }
            if (target > close + 2) {
                spans.append({start, target + 1});
                start = m_text.indexOf(u'[', target + 1);
                continue;
            }
        }
        start = m_text.indexOf(u'[', start + 1);
    }
    return spans;
}

// "[\s]*" takes the whole run of white space (line breaks included); giving any of it back cannot help, as the
// marker that must follow is not white space.
QList<MarkdownMatcher::Span> MarkdownMatcher::bulletMarkers() const {
    const qsizetype size = m_text.size();
    SpaceRuns spaces(m_text);
    return atLineStarts([&](qsizetype start) -> qsizetype {
        const qsizetype marker = spaces.endFrom(start);
        if (marker + 1 < size && (m_text[marker] == u'-' || m_text[marker] == u'*' || m_text[marker] == u'+') &&
            isSpace(m_text[marker + 1].unicode())) {
            return marker + 2;
        }
        return -1;
    });
}

QList<MarkdownMatcher::Span> MarkdownMatcher::numberMarkers() const {
    const qsizetype size = m_text.size();
    const auto *units = m_text.utf16();
    SpaceRuns spaces(m_text);
    // Line starts in one run of white space share its end, and so its digits.
    qsizetype digitsStart = -1;
    qsizetype digitsEnd = -1;
    return atLineStarts([&](qsizetype start) -> qsizetype {
        const qsizetype first = spaces.endFrom(start);
        if (first != digitsStart) {
            digitsStart = first;
            digitsEnd = first;
            while (digitsEnd < size) {
                qsizetype next = digitsEnd;
                UChar32 c;
                U16_NEXT(units, next, size, c);
                if (!isDigit(static_cast<char32_t>(c))) {
                    break;
                }
                digitsEnd = next;
            }
        }
        if (digitsEnd > first && digitsEnd + 1 < size && m_text[digitsEnd] == u'.' &&
            isSpace(m_text[digitsEnd + 1].unicode())) {
            return digitsEnd + 2;
        }
        return -1;
    });
}
