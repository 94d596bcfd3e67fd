/*
 * Tests the removal of emotion tags, with what they enclose, from a reply and the trimming of what
 * is left. Rows with fixed results cover the rules one by one; the short ones are also run through
 * a regular expression, which guards against a wrong expectation. Random texts then compare the
 * direct scan with that regular expression alone. A tag takes the single line feed right before it
 * along, and unpaired tags stay as text.
 */
#include "StripEmotionTags.h"
#include "IcuOracle.h"
#include "TestText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class StripEmotionTagsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removesTagsAndTrims_data();
    void removesTagsAndTrims();
    void agreesWithTheRegexOnRandomTexts();
};

namespace {

const QString openTag = QStringLiteral("<kivo:my_emotion>");
const QString closeTag = QStringLiteral("</kivo:my_emotion>");

// Builds a complete pair, so rows that need a broken one put openTag and closeTag together
// themselves.
QString tag(const QString &inner) {
    return openTag + inner + closeTag;
}

} // namespace

void StripEmotionTagsTest::removesTagsAndTrims_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no tag") << u"Hello there"_s << u"Hello there"_s;
    // Trimming alone would remove this line feed too. The rows with text after the tag are the
    // ones that show it goes with the tag.
    QTest::newRow("sentence, line feed, tag") << u"I'm fine.\n"_s + tag(u"happy"_s) << u"I'm fine."_s;
    QTest::newRow("only a tag") << tag(u"calm"_s) << QString();
    QTest::newRow("only a tag and white space") << u" \t\n"_s + tag(u"calm"_s) + u"\r\n \u00a0"_s << QString();
    QTest::newRow("empty tag") << u"a"_s + tag({}) + u"b"_s << u"ab"_s;
    QTest::newRow("tag over several lines") << u"A"_s + tag(u"one\ntwo\r\nthree\u2028four"_s) + u"B"_s << u"AB"_s;
    // Spaces on both sides of a removed tag stay, so two meet in the middle; only the outer ends
    // are trimmed.
    QTest::newRow("two tags, text between stays")
        << tag(u"a"_s) + u"middle "_s + tag(u"b"_s) + u" end"_s << u"middle  end"_s;
    QTest::newRow("line feed before each of two tags") << tag(u"a"_s) + u"\n"_s + tag(u"b"_s) << QString();
    // Of two line feeds one goes and one stays, and the "B" after the tag keeps trimming out of
    // the result.
    QTest::newRow("only the one line feed right before the tag") << u"A\n\n"_s + tag(u"x"_s) + u"B"_s << u"A\nB"_s;
    // Only the line feed is taken, so the CR of the pair is left behind between "A" and "B".
    QTest::newRow("CR of CR LF stays") << u"A\r\n"_s + tag(u"x"_s) + u"B"_s << u"A\rB"_s;
    QTest::newRow("line feed not directly before the tag stays") << u"A\n "_s + tag(u"x"_s) + u"B"_s << u"A\n B"_s;
    QTest::newRow("white space after the tag stays") << u"A"_s + tag(u"x"_s) + u"\n B"_s << u"A\n B"_s;
    QTest::newRow("shortest run: first closing tag ends it") << tag(u"a"_s) + u"b"_s + closeTag << u"b"_s + closeTag;
    // The run goes from the first opening tag to the first closing tag. An opening tag within it
    // is plain content and doesn't nest, so the second closing tag is left over.
    QTest::newRow("opening tag inside the run")
        << openTag + u"a"_s + openTag + u"b"_s + closeTag + u"c"_s + closeTag << u"c"_s + closeTag;
    QTest::newRow("unclosed opening tag stays")
        << u"A"_s + openTag + u"never closed"_s << u"A"_s + openTag + u"never closed"_s;
    // The line feed before the unclosed tag stays too, as it is removed only together with a
    // complete pair.
    QTest::newRow("unclosed tag after a closed pair")
        << tag(u"x"_s) + u"A\n"_s + openTag + u"B"_s << u"A\n"_s + openTag + u"B"_s;
    QTest::newRow("closing tag alone stays") << u"A"_s + closeTag + u"B"_s << u"A"_s + closeTag + u"B"_s;
    QTest::newRow("tag names are case-sensitive")
        << u"<KIVO:my_emotion>x</KIVO:my_emotion>"_s << u"<KIVO:my_emotion>x</KIVO:my_emotion>"_s;
    QTest::newRow("partial tag stays") << u"<kivo:my_emotion x</kivo:my_emotion>"_s
                                       << u"<kivo:my_emotion x</kivo:my_emotion>"_s;
    QTest::newRow("Unicode white space and line breaks trimmed")
        << u"\u00a0\u2028\u3000\u0085\u000b\f text \t inside \u2029\u202f\u205f\u1680"_s << u"text \t inside"_s;
    QTest::newRow("format characters are not white space") << u"\u200bx\u200b"_s << u"\u200bx\u200b"_s;
    // After the removal the combining accent directly follows the emoji; nothing is put between
    // them.
    QTest::newRow("emoji next to the tag")
        << u"\U0001F600"_s + tag(u"\U0001F622"_s) + u"\u0301"_s << u"\U0001F600\u0301"_s;
    // A long run of unclosed opening tags: nothing matches, so nothing may be lost.
    QTest::newRow("many unclosed opening tags") << openTag.repeated(5000) << openTag.repeated(5000);
    // Each line feed goes with the tag after it, so the "y"s close up. With about 190,000 units,
    // this row is checked against the fixed text alone.
    QTest::newRow("many pairs") << (u"\n"_s + tag(u"x"_s) + u"y"_s).repeated(5000) << u"y"_s.repeated(5000);
}

void StripEmotionTagsTest::removesTagsAndTrims() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(stripEmotionTags(input), expected);
    // The regex is quadratic on the long inputs; on the short ones it confirms the expected text.
    if (input.size() < 1000) {
        QCOMPARE(IcuOracle::stripEmotionTags(input), expected);
    }
}

// ICU's own evaluation of the lazy pattern is the reference; the direct scan must agree with it everywhere.
void StripEmotionTagsTest::agreesWithTheRegexOnRandomTexts() {
    // The two halves "<kivo:" and "my_emotion>" can meet to form an opening tag, while a closing
    // tag comes only as a whole entry. U+200B is there as a character that looks like white space
    // but must not be trimmed.
    const QStringList alphabet = {openTag,         closeTag,
                                  u"<kivo:"_s,     u"my_emotion>"_s,
                                  u"<"_s,          u"/"_s,
                                  u">"_s,          u"\n"_s,
                                  u"\r\n"_s,       u"\r"_s,
                                  u" "_s,          u"\t"_s,
                                  u"a"_s,          u"bc"_s,
                                  u"\u00a0"_s,     u"\u2028"_s,
                                  u"\u0085"_s,     u"\u3000"_s,
                                  u"\u200b"_s,     u"\u0301"_s,
                                  u"\U0001F600"_s, u"\U0001F469\u200D\U0001F4BB"_s};
    // A fixed seed repeats the same inputs on each run, so a reported failure can be reproduced.
    QRandomGenerator generator(20240611);
    for (int round = 0; round < 6000; ++round) {
        const QString input = TestText::random(generator, alphabet, 16);
        const QString expected = IcuOracle::stripEmotionTags(input);
        const QString actual = stripEmotionTags(input);
        if (actual != expected) {
            // All three texts go through TestText::escaped, because they may differ only in white
            // space or marks that can't be seen in a log.
            QFAIL(qPrintable(u"input \"%1\"\n   regex \"%2\"\n   scan  \"%3\""_s.arg(
                TestText::escaped(input), TestText::escaped(expected), TestText::escaped(actual))));
        }
    }
}

QTEST_GUILESS_MAIN(StripEmotionTagsTest)
#include "StripEmotionTagsTest.moc"
