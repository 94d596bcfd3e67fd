// Cost of the two text functions on ordinary and on adversarial replies, from 1 KiB to 1 MiB. Linear code shows
// the same bytes/second at every size. "Bytes" are UTF-16 code units: the texts here are ASCII.
#include "MarkdownHighlighter.h"
#include "StripEmotionTags.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>

namespace {

// `unit` repeated up to `size` code units.
QString filled(const QString &unit, qsizetype size) {
    // One copy more than the whole quotient always reaches the size: a unit of 3 and a size of 10
    // give 4 copies, 12 code units. The unit must not be empty, since its size is the divisor.
    QString text = unit.repeated(size / unit.size() + 1);
    // The cut can fall inside the last copy, so a text may end in a partial unit.
    text.truncate(size);
    return text;
}

// Stays above the tables that copy it: variables in one translation unit are initialised in the
// order of their definitions, so a table placed before this string would copy one not yet
// constructed.
const QString ordinaryMarkdown = QStringLiteral(
    "## A heading\n\nSome **bold** text and *italic* words, a `code` span, __more bold__, _more italic_ and a "
    "[link](https://example.com/path).\n\n- first item\n- second item\n  * nested item\n1. numbered\n2. again\n"
    "> a quoted line with **bold** inside\n\n```\nlet x = 1;\n```\n\nA plain paragraph that goes on for a while, "
    "as replies do, with nothing in it to colour at all.\n");

const QString ordinaryReply =
    QStringLiteral("Sure! Here is what I found about your question, in a few sentences of plain prose.\n"
                   "<kivo:my_emotion>cheerful</kivo:my_emotion>\n");

// One input shape: `unit` is repeated to fill the text and `tail` follows once, at the very end.
// The name becomes the part of the benchmark's name after the slash.
struct Family {
    const char *name;
    QString unit;
    QString tail = {};
};

// The registered lambdas keep references to these entries and run long after registration, so the
// table has to live as long as the program.
const Family markdownFamilies[] = {
    {"ordinary", ordinaryMarkdown},
    // Any character from U+0300 on (here an emoji and a combining accent) sends the text through ICU's
    // grapheme iterator.
    {"ordinary_with_emoji", ordinaryMarkdown + QStringLiteral("Done \U0001F600, cafe\u0301.\n")},
    {"open_brackets", QStringLiteral("[")},
    {"brackets_then_paren", QStringLiteral("[a](")},
    {"asterisks", QStringLiteral("*")},
    {"double_asterisk_word", QStringLiteral("**a")},
    {"underscores", QStringLiteral("_")},
    {"backticks", QStringLiteral("`")},
    {"unclosed_fence", QStringLiteral("```a")},
    {"number_signs", QStringLiteral("#")},
    {"blank_lines", QStringLiteral("\n")},
    {"crlf_blank_lines", QStringLiteral("\r\n")},
    {"spaces", QStringLiteral(" ")},
    {"dash_space", QStringLiteral("- ")},
    {"digits", QStringLiteral("1")},
    {"quote_marks", QStringLiteral("> ")},
    {"unclosed_emotion_tags", QStringLiteral("<kivo:my_emotion>")},
};

const Family stripFamilies[] = {
    {"ordinary", ordinaryReply},
    {"unclosed_opening_tags", QStringLiteral("<kivo:my_emotion>")},
    {"opening_tags_then_one_close", QStringLiteral("\n<kivo:my_emotion>"), QStringLiteral("</kivo:my_emotion>")},
};

// Builds the text once, before the timed loop, so that only `work` is measured.
void run(benchmark::State &state, const Family &family, const std::function<void(const QString &)> &work) {
    // The tail counts towards the requested size. For 1024 with the 18-unit closing tag, 1006
    // units are filled from an 18-unit opening line: 56 copies make 1008, so the last one loses
    // its final two characters.
    const QString text = filled(family.unit, state.range(0) - family.tail.size()) + family.tail;
    for (auto _ : state) {
        work(text);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

int main(int argc, char **argv) {
    // `family` must stay a reference: the lambda captures it by reference, which then means the
    // table's entry. A copy made by the loop would be gone when the benchmark runs.
    for (const Family &family : markdownFamilies) {
        // The range yields its two bounds and the powers of 8 between them: 1024, 4096, 32768,
        // 262144 and 1048576.
        benchmark::RegisterBenchmark((std::string("highlight/") + family.name).c_str(),
                                     [&family](benchmark::State &state) {
                                         // DoNotOptimize makes the result count as used, or the
                                         // compiler could drop work whose outcome nobody reads.
                                         run(state, family, [](const QString &text) {
                                             benchmark::DoNotOptimize(MarkdownHighlighter::highlight(text));
                                         });
                                     })
            ->RangeMultiplier(8)
            ->Range(1 << 10, 1 << 20)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Family &family : stripFamilies) {
        benchmark::RegisterBenchmark(
            (std::string("stripEmotionTags/") + family.name).c_str(),
            [&family](benchmark::State &state) {
                run(state, family, [](const QString &text) { benchmark::DoNotOptimize(stripEmotionTags(text)); });
            })
            ->Arg(1 << 10)
            ->Arg(100 << 10)
            ->Arg(1 << 20)
            ->Unit(benchmark::kMicrosecond);
    }
    // Takes the library's own flags, such as the name filter, out of the command line, so it has
    // to come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
