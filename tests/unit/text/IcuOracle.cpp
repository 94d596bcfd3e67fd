/*
 * Evaluates the Markdown patterns and the emotion-tag removal directly with ICU, as a reference
 * for the tests. markdownRows() pairs each pattern with the scanner that stands for it, and
 * matches() runs a pattern over a text. scannerDifferences() compares the two sides row by row,
 * while highlight() lays the matches over perceived characters and joins them into runs. Offsets
 * are UTF-16 units throughout, so Qt and ICU positions can be compared directly.
 */
#include "IcuOracle.h"

#include "TestText.h"

#include <QStringList>

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Colour = MarkdownHighlighter::Colour;

icu::UnicodeString toIcu(const QString &text) {
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
}

// Copies the characters, so the argument may be a temporary view into another string, as in
// stripEmotionTags().
QString fromIcu(const icu::UnicodeString &text) {
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Number of user-perceived characters before `offset`, walking the iterator from the start.
int graphemesBefore(icu::BreakIterator &characters, int32_t offset) {
    int count = 0;
    for (int32_t at = characters.first(); at != icu::BreakIterator::DONE && at <= offset; at = characters.next()) {
        if (at > 0) {
            ++count;
        }
    }
    return count;
}

} // namespace

// The order matters to highlight(), where a later row paints over an earlier one: bold lies over a
// heading, and a quote over everything. The list is built on the first call and shared afterwards.
const QList<IcuOracle::Row> &IcuOracle::markdownRows() {
    static const QList<Row> rows = {
        {QStringLiteral(R"(^#{1,6}\s.*$)"), Colour::Blue, [](const MarkdownMatcher &m) { return m.headings(); }},
        {QStringLiteral(R"(\*\*[^*]+\*\*)"), Colour::Orange, [](const MarkdownMatcher &m) { return m.bold(u'*'); }},
        {QStringLiteral(R"(__[^_]+__)"), Colour::Orange, [](const MarkdownMatcher &m) { return m.bold(u'_'); }},
        {QStringLiteral(R"((?<!\*)\*(?!\*)[^*]+(?<!\*)\*(?!\*))"), Colour::Purple,
         [](const MarkdownMatcher &m) { return m.italics(u'*'); }},
        {QStringLiteral(R"((?<!_)_(?!_)[^_]+(?<!_)_(?!_))"), Colour::Purple,
         [](const MarkdownMatcher &m) { return m.italics(u'_'); }},
        {QStringLiteral(R"(`[^`\n]+`)"), Colour::Green, [](const MarkdownMatcher &m) { return m.inlineCode(); }},
        {QStringLiteral(R"(```[\s\S]*?```)"), Colour::Green, [](const MarkdownMatcher &m) { return m.fencedCode(); }},
        {QStringLiteral(R"(\[([^\]]+)\]\([^\)]+\))"), Colour::Cyan, [](const MarkdownMatcher &m) { return m.links(); }},
        {QStringLiteral(R"(^[\s]*[-*+]\s)"), Colour::Pink, [](const MarkdownMatcher &m) { return m.bulletMarkers(); }},
        {QStringLiteral(R"(^[\s]*\d+\.\s)"), Colour::Pink, [](const MarkdownMatcher &m) { return m.numberMarkers(); }},
        {QStringLiteral(R"(^>\s.*$)"), Colour::Secondary, [](const MarkdownMatcher &m) { return m.quotes(); }},
    };
    return rows;
}

namespace {
QString describe(const QList<MarkdownMatcher::Span> &spans) {
    QStringList parts;
    for (const MarkdownMatcher::Span &span : spans)
        parts << QStringLiteral("[%1,%2)").arg(span.start).arg(span.end);
    return parts.join(u' ');
}
} // namespace

QString IcuOracle::scannerDifferences(const QString &text) {
    QString report;
    const MarkdownMatcher matcher(text);
    for (const Row &row : markdownRows()) {
        const QList<MarkdownMatcher::Span> expected = matches(row.pattern, text);
        const QList<MarkdownMatcher::Span> actual = row.scan(matcher);
        if (actual != expected) {
            // The four texts go into a single arg() call, so a percent sign followed by a digit in
            // the input is not taken for a marker. The loop carries on after a difference, so the
            // report covers each row that disagrees.
            report += QStringLiteral("\n pattern %1  input \"%2\"\n   engine  %3\n   scanner %4")
                          .arg(row.pattern, TestText::escaped(text), describe(expected), describe(actual));
        }
    }
    return report;
}

QList<MarkdownMatcher::Span> IcuOracle::matches(const QString &pattern, const QString &text, uint32_t flags) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = toIcu(text);
    // The matcher refers to `input` and does not copy it, which is why the converted text is a
    // named variable that outlives it. A pattern that does not compile sets `status`, and the
    // result is then an empty list.
    icu::RegexMatcher matcher(toIcu(pattern), input, flags, status);
    QList<MarkdownMatcher::Span> spans;
    if (U_FAILURE(status)) {
        return spans;
    }
    // find() goes on from the end of the previous match, so the spans are in order and do not
    // overlap. If the engine fails midway, the spans found until then are returned.
    while (matcher.find(status) && U_SUCCESS(status)) {
        spans.append({matcher.start(status), matcher.end(status)});
    }
    return spans;
}

QString IcuOracle::stripEmotionTags(const QString &text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = toIcu(text); // the matcher keeps a reference to it
    // At most one line feed before a tag goes with it. The lazy .*? stops at the nearest closing
    // tag, so text between two tagged parts survives, and an opening tag without a closing one
    // stays.
    icu::RegexMatcher matcher(u"\\n?<kivo:my_emotion>.*?</kivo:my_emotion>", input, UREGEX_DOTALL, status);
    const icu::UnicodeString replaced = matcher.replaceAll(icu::UnicodeString(), status);
    Q_ASSERT(U_SUCCESS(status));

    const icu::UnicodeSet trimmed(u"[\\p{Z}\\u0009-\\u000D\\u0085]", status);
    Q_ASSERT(U_SUCCESS(status));
    int32_t begin = 0;
    int32_t end = replaced.length();
    // Moves by whole code points, so a surrogate pair is tested as one character and is not split.
    while (begin < end && trimmed.contains(replaced.char32At(begin))) {
        begin = replaced.moveIndex32(begin, 1);
    }
    // Looks at the code point that ends at `end`. If the text is nothing but white space, the
    // first loop has already brought `begin` up to `end`, and this one does not run.
    while (end > begin && trimmed.contains(replaced.char32At(replaced.moveIndex32(end, -1)))) {
        end = replaced.moveIndex32(end, -1);
    }
    return fromIcu(replaced.tempSubStringBetween(begin, end));
}

QList<MarkdownHighlighter::ColourRun> IcuOracle::highlight(const QString &text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = toIcu(text);
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    Q_ASSERT(U_SUCCESS(status));
    characters->setText(input);

    // One entry per user-perceived character, as in an attributed string.
    std::vector<int32_t> starts;
    for (int32_t at = characters->first(); at != icu::BreakIterator::DONE; at = characters->next()) {
        starts.push_back(at);
    }
    // The end of the text is the last entry of `starts` but starts no character, hence the minus
    // one. It also lets starts[at + 1] below give the end of the last character. Empty text has
    // the single entry 0 and a count of 0.
    const int graphemeCount = static_cast<int>(starts.size()) - 1;
    std::vector<std::optional<Colour>> attributed(static_cast<std::size_t>(std::max(graphemeCount, 0)));

    for (const Row &row : markdownRows()) {
        for (const MarkdownMatcher::Span &span : matches(row.pattern, text)) {
            const auto start = static_cast<int32_t>(span.start);
            const auto end = static_cast<int32_t>(span.end);
            if (!characters->isBoundary(start) || !characters->isBoundary(end)) {
                continue;
            }
            const int lower = graphemesBefore(*characters, start);
            const int upper = graphemesBefore(*characters, end);
            for (int at = lower; at < upper && at < graphemeCount; ++at) {
                attributed[static_cast<std::size_t>(at)] = row.colour;
            }
        }
    }

    QList<MarkdownHighlighter::ColourRun> runs;
    for (int at = 0; at < graphemeCount; ++at) {
        const auto &colour = attributed[static_cast<std::size_t>(at)];
        if (!colour) {
            continue;
        }
        const int start = starts[static_cast<std::size_t>(at)];
        const int length = starts[static_cast<std::size_t>(at) + 1] - start;
        // Touching characters of one colour become one run, even if they came from different
        // matches. "* a\n* b" gives three runs: pink at 0, purple at 2 and pink at 4, each 2 units
        // long.
        if (!runs.isEmpty() && runs.last().colour == *colour && runs.last().start + runs.last().length == start) {
            runs.last().length += length;
        } else {
            runs.append({start, length, *colour});
        }
    }
    return runs;
}
