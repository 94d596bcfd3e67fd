/*
 * Checks a hand-written Markdown scanner against a regular expression engine, so the expected
 * results come from the engine at run time and not from the test rows. The first test compares the
 * scanner's character predicates with the engine's classes over all code points. The other tests
 * pass fixed rows and seeded random texts to IcuOracle::scannerDifferences, where an empty report
 * means agreement. The character test works from one large text plus a table that leads from a
 * match's offset back to its code point.
 */
#include "MarkdownMatcher.h"
#include "IcuOracle.h"
#include "TestText.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds the tests through the private slots. A slot whose name ends in _data runs first
// and supplies the rows for the slot of the same name, so the two names have to change together.
class MarkdownMatcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void characterClassesAreTheEngines();
    void agreesWithTheEngine_data();
    void agreesWithTheEngine();
    void agreesWithTheEngineOnRandomTexts();
};

namespace {

using Span = MarkdownMatcher::Span;
// Every code point once, each followed by "!" so that lone surrogates stay lone; returns the offset of each.
QString allCodePoints(std::vector<char32_t> &atOffset) {
    QString text;
    // Three units per code point is an upper bound: a BMP character takes two with its "!", a
    // supplementary one takes three. Offsets that hold a "!" or a low surrogate keep the value 0.
    atOffset.assign(0x110000 * 3, 0);
    for (char32_t c = 0; c < 0x110000; ++c) {
        // Stored before anything is appended, so the size is the offset of the character's first
        // unit. "A" (U+0041) is at 130, U+10000 at 131072 and U+10001 at 131075.
        atOffset[static_cast<std::size_t>(text.size())] = c;
        if (c > 0xffff) {
            text += QChar::highSurrogate(c);
            text += QChar::lowSurrogate(c);
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
        text += u'!';
    }
    return text;
}

} // namespace

// \s, \d and "." are checked on every code point against what the engine's own classes match.
void MarkdownMatcherTest::characterClassesAreTheEngines() {
    std::vector<char32_t> atOffset;
    const QString text = allCodePoints(atOffset);
    // Each pattern matches a single code point, so the start of a span is enough to identify what
    // matched. The [^!] entry tests the setup itself: it must match everything but the separator,
    // lone surrogates included, which shows that text and offset table fit together.
    const struct {
        QString pattern;
        std::function<bool(char32_t)> predicate;
    } classes[] = {
        {uR"(\s)"_s, MarkdownMatcher::isSpace},
        {uR"([\s])"_s, MarkdownMatcher::isSpace},
        {uR"(\d)"_s, MarkdownMatcher::isDigit},
        {u"[^!]"_s, [](char32_t c) { return c != u'!'; }},
        {u"."_s, [](char32_t c) { return !MarkdownMatcher::isLineTerminator(c); }},
    };
    for (const auto &charClass : classes) {
        std::vector<bool> matched(0x110000, false);
        for (const Span &span : IcuOracle::matches(charClass.pattern, text, 0)) {
            // Patterns such as "." match the separators too. Their table entries are 0, so without
            // this check those matches would be booked on U+0000 and could hide a real difference
            // there.
            if (text[span.start] != u'!') {
                matched[atOffset[static_cast<std::size_t>(span.start)]] = true;
            }
        }
        for (char32_t c = 0; c < 0x110000; ++c) {
            // "!" can't be told from the separators and was never marked above, so comparing it
            // would report a false difference for ".".
            if (c == u'!') {
                continue;
            }
            if (matched[c] != charClass.predicate(c)) {
                // QFAIL returns from the slot, so the first differing code point ends the whole
                // test, including the classes still to come.
                QFAIL(qPrintable(u"%1 on U+%2: engine %3, scanner %4"_s.arg(charClass.pattern)
                                     .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                     .arg(matched[c])
                                     .arg(charClass.predicate(c))));
            }
        }
    }
}

void MarkdownMatcherTest::agreesWithTheEngine_data() {
    QTest::addColumn<QString>("text");
    // Rows carry just the input; what it should yield is worked out by the engine when the row
    // runs.
    const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };

    row("empty", {});
    row("headings", u"# a\n## b\n####### seven\n#x\n###### six\n#"_s);
    row("heading: line feed as its white space", u"#\nnext line\nafter"_s);
    row("heading: CR LF as its white space", u"#\r\nnext line"_s);
    row("heading: lone CR as its white space", u"#\rnext\n"_s);
    row("heading: CR LF ends the line", u"# a\r\n# b\r\n"_s);
    row("heading: other line terminators", u"# a\u2028# b\u2029# c\u0085# d\u000b# e\f# f"_s);
    row("heading: no-break space", u"#\u00a0a\n#\u3000b"_s);
    row("heading after a match that ends on a line break", u"#\n\n# x"_s);
    row("quotes", u"> a\n>b\n>\n> \n>\r\n> c\r\n>\rd"_s);
    row("bullets", u"- a\n* b\n+ c\n-d\n  - e\n\t* f\n-\n-"_s);
    row("bullet after CR LF", u"a\r\n- x\r\n\r\n- y"_s);
    row("bullet across blank lines", u"x\n\n \n\t\n  - y"_s);
    row("bullet: CR LF as its white space", u"-\r\n- x"_s);
    row("bullet after other line terminators", u"a\u2028- b\u0085- c\u000c- d"_s);
    row("numbers", u"1. a\n12. b\n3) c\n4.d\n 5. e\n.\n6.\n7."_s);
    // U+1D7D8 is a digit outside the BMP, so here one digit takes two code units.
    row("numbers: other digits", u"\u0663. a\n\U0001D7D8. b\n\u0661\u0662.\u00a0c"_s);
    row("numbers after blank lines", u"a\n\n\n 10. b\n\n2.\n"_s);
    row("bold", u"**a** **** **b*c** ***d*** **\ne** **f"_s);
    row("bold underscores", u"__a__ ____ __b_c__ ___d___ __\ne__ __f"_s);
    row("italics", u"*a* **b** *c*d* ***e*** *f\n* * g"_s);
    row("italics underscores", u"_a_ __b__ _c_d_ ___e___ _f\n_ _ g snake_case_name"_s);
    row("italic bullets", u"* a\n* b"_s);
    row("inline code", u"`a` `` `b\nc` `d\re` ``e`` `f"_s);
    row("fences", u"```a``` ```` `````` ```\nb\n``` ```c"_s);
    row("links", u"[a](b) [](c) [d]() [e] (f) [g[h](i) [j](k(l)) [m](n\no) [p]\n(q) [r"_s);
    row("links: brackets inside", u"[[a]](b) [a]](b) [a]((b)"_s);
    row("emoji and marks", u"\U0001F600**b**\u0301 *\U0001F469\u200D\U0001F4BB* `\U0001F1EB\U0001F1F7`"_s);
    row("lone surrogates", u"*\xd800* **\xdc00** `\xd83d` [\xd800](\xdc00)"_s);
    row("runs of open brackets", u"["_s.repeated(300) + u"](x) ["_s.repeated(50) + u"]"_s);
    row("runs of blank lines", u"\n"_s.repeated(300) + u"- x"_s + u"\r\n"_s.repeated(100) + u"1. y"_s);
    row("runs of markers", u"*"_s.repeated(101) + u"_"_s.repeated(100) + u"`"_s.repeated(100) + u"#"_s.repeated(99));
    row("runs of list starts", u"- "_s.repeated(100) + u"\n1."_s.repeated(100) + u"> "_s.repeated(100));
}

void MarkdownMatcherTest::agreesWithTheEngine() {
    QFETCH(QString, text);
    const QString report = IcuOracle::scannerDifferences(text);
    if (!report.isEmpty()) {
        QFAIL(qPrintable(report));
    }
}

void MarkdownMatcherTest::agreesWithTheEngineOnRandomTexts() {
    // Whole starts such as "1. " stand beside their parts, so joined entries give complete
    // constructs as well as broken ones. No entry begins with a low surrogate, so "\xd800" stays
    // lone whatever follows it. The line feed is listed twice.
    const QStringList alphabet = {u"*"_s,
                                  u"**"_s,
                                  u"_"_s,
                                  u"__"_s,
                                  u"`"_s,
                                  u"```"_s,
                                  u"["_s,
                                  u"]"_s,
                                  u"("_s,
                                  u")"_s,
                                  u"#"_s,
                                  u"##"_s,
                                  u">"_s,
                                  u"-"_s,
                                  u"+"_s,
                                  u"1"_s,
                                  u"23"_s,
                                  u"."_s,
                                  u" "_s,
                                  u"  "_s,
                                  u"\t"_s,
                                  u"\n"_s,
                                  u"\r\n"_s,
                                  u"\r"_s,
                                  u"\u2028"_s,
                                  u"\u0085"_s,
                                  u"\u000b"_s,
                                  u"\u00a0"_s,
                                  u"a"_s,
                                  u"bc"_s,
                                  u"\u0663"_s,
                                  u"\U0001D7D8"_s,
                                  u"\u0301"_s,
                                  u"\xd800"_s,
                                  u"\U0001F600"_s,
                                  u"\U0001F469\u200D\U0001F4BB"_s,
                                  u"\U0001F1EB\U0001F1F7"_s,
                                  u"<kivo:my_emotion>"_s,
                                  u"\n"_s,
                                  u"- "_s,
                                  u"* "_s,
                                  u"# "_s,
                                  u"> "_s,
                                  u"1. "_s};
    // The fixed seed gives the same texts on each run, so a failure can be repeated. The generator
    // lives outside the loop because its state must run on from round to round. A change to the
    // alphabet changes the texts.
    QRandomGenerator generator(7);
    for (int round = 0; round < 4000; ++round) {
        const QString text = TestText::random(generator, alphabet, 24);
        const QString report = IcuOracle::scannerDifferences(text);
        if (!report.isEmpty()) {
            QFAIL(qPrintable(report));
        }
    }
}

// A class with Q_OBJECT that is defined in a .cpp needs its moc output included after it, which is
// what the last line is for.
QTEST_GUILESS_MAIN(MarkdownMatcherTest)
#include "MarkdownMatcherTest.moc"
