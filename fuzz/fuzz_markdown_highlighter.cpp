// The highlighter's colour runs against ICU's literal evaluation: every row's matches laid on the user-perceived
// characters in table order.
#include "FuzzInput.h"
#include "IcuOracle.h"
#include "MarkdownHighlighter.h"
#include "TestText.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString describe(const QList<MarkdownHighlighter::ColourRun> &runs) {
    QStringList parts;
    for (const auto &run : runs) {
        parts << u"[%1,%2):%3"_s.arg(run.start).arg(run.start + run.length).arg(static_cast<int>(run.colour));
    }
    return parts.join(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = FuzzInput::text(data, size);
    const auto actual = MarkdownHighlighter::highlight(text);
    const auto expected = IcuOracle::highlight(text);
    if (actual != expected) {
        FuzzInput::fail(u"input       \"%1\"\nengine      %2\nhighlighter %3"_s.arg(
            TestText::escaped(text), describe(expected), describe(actual)));
    }
    return 0;
}
