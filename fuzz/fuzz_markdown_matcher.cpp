// Each of the highlighter's scanners against ICU's matches of the pattern it stands for.
#include "FuzzInput.h"
#include "IcuOracle.h"
#include "MarkdownMatcher.h"
#include "TestText.h"

#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Span = MarkdownMatcher::Span;

// In the order of IcuOracle::markdownRows().
const std::function<QList<Span>(const MarkdownMatcher &)> scanners[] = {
    [](const MarkdownMatcher &m) { return m.headings(); },
    [](const MarkdownMatcher &m) { return m.bold(u'*'); },
    [](const MarkdownMatcher &m) { return m.bold(u'_'); },
    [](const MarkdownMatcher &m) { return m.italics(u'*'); },
    [](const MarkdownMatcher &m) { return m.italics(u'_'); },
    [](const MarkdownMatcher &m) { return m.inlineCode(); },
    [](const MarkdownMatcher &m) { return m.fencedCode(); },
    [](const MarkdownMatcher &m) { return m.links(); },
    [](const MarkdownMatcher &m) { return m.bulletMarkers(); },
    [](const MarkdownMatcher &m) { return m.numberMarkers(); },
    [](const MarkdownMatcher &m) { return m.quotes(); },
};

QString describe(const QList<Span> &spans) {
    QStringList parts;
    for (const Span &span : spans) {
        parts << u"[%1,%2)"_s.arg(span.start).arg(span.end);
    }
    return parts.join(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = FuzzInput::text(data, size);
    const MarkdownMatcher matcher(text);
    const auto &rows = IcuOracle::markdownRows();
    static_assert(std::size(scanners) == 11);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QList<Span> expected = IcuOracle::matches(rows[row].pattern, text);
        const QList<Span> actual = scanners[row](matcher);
        if (actual != expected) {
            FuzzInput::fail(u"pattern %1\ninput   \"%2\"\nengine  %3\nscanner %4"_s.arg(
                rows[row].pattern, TestText::escaped(text), describe(expected), describe(actual)));
        }
    }
    return 0;
}
