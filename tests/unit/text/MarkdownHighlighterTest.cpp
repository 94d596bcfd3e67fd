/*
 * Tests MarkdownHighlighter::highlight() in two ways: against a table of texts with hand-written
 * colours, and against IcuOracle::highlight() on random texts. mask() turns a list of runs into a
 * string with one letter per UTF-16 unit, which makes expected values readable in the table and in
 * failure messages. The short table rows are checked against the oracle too, so the table and the
 * reference confirm each other.
 */
#include "MarkdownHighlighter.h"
#include "IcuOracle.h"
#include "TestText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class MarkdownHighlighterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void colours_data();
    void colours();
    void agreesWithTheOracleOnRandomTexts();
};

namespace {

using Colour = MarkdownHighlighter::Colour;
using ColourRun = MarkdownHighlighter::ColourRun;

// One letter per UTF-16 unit: "." no colour, b blue, o orange, p purple, g green, c cyan, k pink, s secondary.
QString mask(const QList<ColourRun> &runs, qsizetype length) {
    // Indexed by the numeric value of Colour, so the letters must stay in the order of that enum.
    static const QString letters = u"bopgcks"_s;
    QString out(length, u'.');
    for (const ColourRun &run : runs) {
        for (int at = run.start; at < run.start + run.length; ++at) {
            // A run that reaches outside the text gives this message in place of a mask, so the
            // comparison fails with a reason and nothing is written past the end of `out`.
            if (at < 0 || at >= length) {
                return u"run out of range"_s;
            }
            out[at] = letters[static_cast<int>(run.colour)];
        }
    }
    return out;
}

QString repeated(char16_t letter, int count) {
    return QString(count, QChar(letter));
}

} // namespace

void MarkdownHighlighterTest::colours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // `expected` needs one letter per UTF-16 unit of `text`, line breaks included, because
    // colours() makes the mask as long as the text.
    const auto row = [](const char *name, const QString &text, const QString &expected) {
        QTest::newRow(name) << text << expected;
    };

    row("empty", {}, {});
    row("plain text", u"Just words, 3 of them."_s, u"......................"_s);
    row("heading", u"# Title\nbody"_s, u"bbbbbbb....."_s);
    // At most six number signs may come before the white space, and the line start anchor keeps
    // the match from beginning at the second sign.
    row("seven number signs", u"####### x"_s, u"........."_s);
    row("number sign then letter", u"#x"_s, u".."_s);
    // The white space after the number sign may be the line break itself, and the rest of the
    // pattern then takes in "next": 1 + 1 + 4 = 6 blue units.
    row("number sign, line break: blue to the end of the next line", u"#\nnext\nafter"_s, u"bbbbbb......"_s);
    row("bold", u"a **b c** d"_s, u"..ooooooo.."_s);
    row("empty bold", u"****"_s, u"...."_s);
    row("bold over a line break", u"**a\nb**"_s, u"ooooooo"_s);
    row("bold underscores", u"__b__"_s, u"ooooo"_s);
    row("no italic inside the bold markers", u"**bold**"_s, u"oooooooo"_s);
    // Bold text may not contain an asterisk, so the outer markers find no match and just the inner
    // *b* is coloured.
    row("bold text holding an italic is not bold", u"**a *b* c**"_s, u"....ppp...."_s);
    row("italic", u"*i* _j_"_s, u"ppp.ppp"_s);
    row("lone asterisk", u"2 * 3"_s, u"....."_s);
    // The italic pattern matches from the first asterisk to the second, across the line break. The
    // bullet markers are applied later and paint over units 0 to 1 and 4 to 5, which leaves purple
    // on 2 and 3.
    row("two bullet lines", u"* a\n* b"_s, u"kkppkk."_s);
    row("inline code", u"`x` ``"_s, u"ggg..."_s);
    row("inline code stops at a line break", u"`a\nb`"_s, u"....."_s);
    // The fence is applied after headings, bold and inline code, so its green replaces their
    // colours over all 17 units.
    row("fence", u"```\n# h **b**\n```"_s, repeated(u'g', 17));
    row("fence ends at the nearest closing fence", u"```a```\n```"_s, u"ggggggg...."_s);
    row("unclosed fence", u"```\ncode"_s, u"........"_s);
    row("link", u"[a](b)"_s, u"cccccc"_s);
    row("label without target", u"[a] x"_s, u"....."_s);
    row("space before the target", u"[a] (b)"_s, u"......."_s);
    row("link over code and italics", u"[`c` *i*](u)"_s, repeated(u'c', 12));
    row("numbered marker", u"12. item"_s, u"kkkk...."_s);
    row("digits and a parenthesis", u"12) item"_s, u"........"_s);
    row("bullet over link", u"- [a](b)"_s, u"kkcccccc"_s);
    row("quote over everything", u"> **b** `c` [d](e)"_s, repeated(u's', 18));
    row("greater-than then letter", u">x"_s, u".."_s);
    row("heading over CR LF", u"# a\r\n# b"_s, u"bbb..bbb"_s);
    row("heading with bold", u"# a **b**"_s, u"bbbbooooo"_s);
    // The emoji takes two UTF-16 units, so with the space there are three dots before the match.
    row("emoji before a match", u"\U0001F600 **b**"_s, u"...ooooo"_s);
    row("ZWJ sequence before a match", u"\U0001F469\u200D\U0001F4BB*i*"_s, u".....ppp"_s);
    row("combining mark before a match", u"e\u0301 *i*"_s, u"...ppp"_s);
    // The closing asterisk and the accent are one perceived character, so the italic match ends
    // inside it and is dropped. The code after it is coloured as usual.
    row("match ending before a combining mark", u"*a*\u0301 `c`"_s, u".....ggg"_s);
    // U+0600 joins the character that follows it, so the match would start in the middle of a
    // perceived character and is dropped.
    row("match starting after a prepended mark", u"\u0600`c`"_s, u"...."_s);
    // The bullet pattern takes "-" and CR, but CR LF is one perceived character, so the match is
    // dropped.
    row("match ending between CR and LF", u"-\r\nx"_s, u"...."_s);
    row("emoji inside a match", u"`\U0001F1EB\U0001F1F7`"_s, u"gggggg"_s);
    // Long runs that a backtracking engine retries from every position: the results must still be whole.
    row("open brackets before one link", u"["_s.repeated(20000) + u"](x)"_s, repeated(u'c', 20004));
    // The white space before a marker may span lines, so the blank lines belong to the match:
    // 20000 line breaks plus "- ", with only the x left plain.
    row("blank lines before a bullet", u"\n"_s.repeated(20000) + u"- x"_s, repeated(u'k', 20002) + u"."_s);
    row("blank lines before a number", u"\r\n"_s.repeated(10000) + u"7. x"_s, repeated(u'k', 20003) + u"."_s);
    row("unclosed fences", u"```"_s.repeated(1) + u"a"_s.repeated(20000), repeated(u'.', 20003));
}

void MarkdownHighlighterTest::colours() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(mask(MarkdownHighlighter::highlight(text), text.size()), expected);
    // The oracle is quadratic on the long runs; on the short texts it confirms the expected colours.
    if (text.size() < 1000) {
        QCOMPARE(mask(IcuOracle::highlight(text), text.size()), expected);
    }
}

// The oracle applies the patterns with ICU's engine and lays colours by counting user-perceived characters; the
// runs must be the same, including on texts full of emoji, combining marks and line-break variants.
void MarkdownHighlighterTest::agreesWithTheOracleOnRandomTexts() {
    // Whole markers such as "# " and "1. " stand beside single characters so that block patterns
    // turn up in short texts. The joiner, the accent, the lone surrogate and the single flag
    // letter can combine with their neighbours, which puts match ends inside perceived characters.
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
                                  u">"_s,
                                  u"-"_s,
                                  u"+"_s,
                                  u"1"_s,
                                  u"."_s,
                                  u" "_s,
                                  u"\t"_s,
                                  u"\n"_s,
                                  u"\r\n"_s,
                                  u"\u2028"_s,
                                  u"a"_s,
                                  u"bc"_s,
                                  u"\u0301"_s,
                                  u"\u200D"_s,
                                  u"\xd800"_s,
                                  u"\U0001F600"_s,
                                  u"\U0001F469\u200D\U0001F4BB"_s,
                                  u"\U0001F1EB\U0001F1F7"_s,
                                  u"\U0001F1EB"_s,
                                  u"\u1100\u1161"_s,
                                  u"\n"_s,
                                  u"- "_s,
                                  u"* "_s,
                                  u"# "_s,
                                  u"> "_s,
                                  u"1. "_s,
                                  u"`a`"_s};
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    QRandomGenerator generator(11);
    for (int round = 0; round < 4000; ++round) {
        const QString text = TestText::random(generator, alphabet, 20);
        const QList<ColourRun> expected = IcuOracle::highlight(text);
        const QList<ColourRun> actual = MarkdownHighlighter::highlight(text);
        // Compares the runs and not their masks, so a stretch of one colour that is split
        // differently fails as well, although both masks in the message then look the same.
        if (actual != expected) {
            QFAIL(qPrintable(u"input \"%1\"\n   oracle      %2\n   highlighter %3"_s.arg(
                TestText::escaped(text), mask(expected, text.size()), mask(actual, text.size()))));
        }
    }
}

// Highlighting works on strings alone, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(MarkdownHighlighterTest)
#include "MarkdownHighlighterTest.moc"
