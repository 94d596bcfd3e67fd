/*
 * Tests how a message is split into segments and where its fenced code blocks lie. The block list
 * is computed first and passed to segments(), whose results refer to blocks by their index in that
 * list. Small rows state exact offsets under tight limits; large ones state no offsets and rely on
 * faults(), which walks the segments and returns a description of the first broken rule, or an
 * empty string. Offsets and lengths count UTF-16 units.
 */
#include "MessageLayout.h"
#include "GraphemeBoundaries.h"

#include <QTest>

#include <algorithm>

using MessageLayout::CodeBlock;
using MessageLayout::Limits;
using MessageLayout::Segment;

namespace {

// Empty when the segments cover the text in order, each within the limits (a piece of a longer line excepted from
// the line count), every seam either a single line break that belongs to no segment or, inside a line too long for
// a segment, right after a space or between two user-perceived characters.
QString faults(const QString &text, const QList<Segment> &segments, Limits limits, bool betweenCharacters = true) {
    // Built once for the whole text, since whether a place lies between characters can depend on
    // what comes before it, not just on the segment at hand.
    const GraphemeBoundaries boundaries(text);
    qsizetype at = 0;
    bool joined = false;
    for (int i = 0; i < segments.size(); ++i) {
        const Segment &segment = segments[i];
        const qsizetype gap = segment.start - at;
        // After a joined piece the next one starts at once; otherwise the gap must be exactly one
        // line break, so 2 for CR LF and 1 for a lone LF. The test for 0 is needed because the
        // break length is also 0 where no break stands, and an unmarked cut inside a line would
        // pass.
        if (i == 0 ? gap != 0 : joined ? gap != 0 : gap != MessageLayout::lineBreakLength(text, at) || gap == 0)
            return QStringLiteral("segment %1 does not follow its predecessor").arg(i);
        if (segment.length > limits.maxLength)
            return QStringLiteral("segment %1 holds %2 units").arg(i).arg(segment.length);
        // Starts at 1 because n breaks separate n + 1 lines, so an empty segment counts as one
        // line.
        int lines = 1;
        for (qsizetype c = segment.start; c < segment.start + segment.length;) {
            const qsizetype length = MessageLayout::lineBreakLength(text, c);
            lines += length > 0;
            // Steps over a break as a whole, so CR LF counts once, and moves on by at least one
            // unit so that the loop ends. "a\r\nb\rc" gives 3 lines in 6 units.
            c += std::max<qsizetype>(length, 1);
        }
        if (lines > limits.maxLines)
            return QStringLiteral("segment %1 holds %2 lines").arg(i).arg(lines);
        // Only a joined end can fall inside a character, as the other ends lie at a line break or
        // the end of the text.
        if (segment.joinsNext && betweenCharacters && !boundaries.isBoundary(segment.start + segment.length))
            return QStringLiteral("segment %1 ends inside a character").arg(i);
        joined = segment.joinsNext;
        at = segment.start + segment.length;
    }
    // Catches lost text at the end. For "a\nb\nc\n" the last segment must be the empty one at 6;
    // without it the walk would stop at 5 of 6.
    return at == text.size() ? QString() : QStringLiteral("the segments end at %1 of %2").arg(at).arg(text.size());
}

} // namespace

// Where a message is cut into the segments the conversation shows, and where its code blocks lie.
class MessageLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsFencedCodeBlocks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<CodeBlock>>("expected");
        QTest::newRow("none") << QStringLiteral("no code `here`") << QList<CodeBlock>{};
        // The numbers are the block's start and end, then the code's start and end, with each end
        // exclusive. Here the opening fence is at 5, the code runs from 11 to 24, and the closing
        // fence ends at 28. The line break before the closing fence belongs to the block but not
        // to the code.
        QTest::newRow("a block with a language word")
            << QStringLiteral("Try:\n```sh\nls -l\necho hi\n```\nDone.") << QList<CodeBlock>{{5, 28, 11, 24}};
        QTest::newRow("the whole text") << QStringLiteral("```\nx\n```") << QList<CodeBlock>{{0, 9, 4, 5}};
        // With no line between the fences, the code is the empty range at 4, where the closing
        // fence starts.
        QTest::newRow("empty block") << QStringLiteral("```\n```") << QList<CodeBlock>{{0, 7, 4, 4}};
        QTest::newRow("text after the closing fence stays in its line")
            << QStringLiteral("```\nx\n``` tail\nnext") << QList<CodeBlock>{{0, 14, 4, 5}};
        QTest::newRow("CR LF line breaks")
            << QStringLiteral("```py\r\nx\r\n```\r\n") << QList<CodeBlock>{{0, 13, 7, 8}};
        QTest::newRow("two blocks") << QStringLiteral("```\na\n```\nb\n```\nc\n```")
                                    << QList<CodeBlock>{{0, 9, 4, 5}, {12, 21, 16, 17}};
        QTest::newRow("fences inside a line are no block") << QStringLiteral("say ```x``` now") << QList<CodeBlock>{};
        QTest::newRow("a closing fence inside a line is no block")
            << QStringLiteral("```\ncode```\nmore") << QList<CodeBlock>{};
        QTest::newRow("an opening fence without a closing one") << QStringLiteral("```\nforever") << QList<CodeBlock>{};
    }

    void findsFencedCodeBlocks() {
        QFETCH(QString, text);
        QFETCH(QList<CodeBlock>, expected);
        QCOMPARE(MessageLayout::codeBlocks(text), expected);
    }

    void cutsAtLineBreaksAndAroundCode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Segment>>("expected");
        // A segment is given as start, length, index of its code block (-1 for prose) and whether
        // it joins the next one without a line break. Even an empty text has one segment.
        QTest::newRow("empty") << QString() << QList<Segment>{{0, 0}};
        QTest::newRow("a short reply is one segment") << QStringLiteral("a\nb\nc") << QList<Segment>{{0, 5}};
        QTest::newRow("at most so many lines, the break between belonging to neither")
            << QStringLiteral("a\nb\nc\nd\ne") << QList<Segment>{{0, 5}, {6, 3}};
        QTest::newRow("a trailing break is a last, empty line")
            << QStringLiteral("a\nb\nc\n") << QList<Segment>{{0, 5}, {6, 0}};
        // The first three lines are "a" and two empty ones, so the segment is "a\n\n". The break
        // at 3 is the seam, and the second segment opens with a blank line of its own.
        QTest::newRow("blank lines are lines") << QStringLiteral("a\n\n\n\nb") << QList<Segment>{{0, 3}, {4, 2}};
        QTest::newRow("CR LF, lone CR and the Unicode separators break lines")
            << QStringLiteral("a\r\nb\rc\u2028d\u2029e") << QList<Segment>{{0, 6}, {7, 3}};
        QTest::newRow("at most so many units, cut at the last line break")
            << QStringLiteral("0123456789\n0123456789") << QList<Segment>{{0, 10}, {11, 10}};
        // The space at 19 stays with the first piece, which fills the limit of 20 exactly.
        QTest::newRow("a long line is cut after its last space, the pieces joined")
            << QStringLiteral("aaaa bbbb cccc dddd eeee ffff") << QList<Segment>{{0, 20, -1, true}, {20, 9}};
        QTest::newRow("an unbroken line is cut between characters")
            << QString(45, u'x') << QList<Segment>{{0, 20, -1, true}, {20, 20, -1, true}, {40, 5}};
        // The emoji takes units 19 and 20, so a cut at 20 would split its surrogate pair; the
        // piece ends at 19 instead.
        QTest::newRow("an emoji across the limit goes to the next piece")
            << QString(19, u'x') + QStringLiteral("\U0001F600y") << QList<Segment>{{0, 19, -1, true}, {19, 3}};
        // The second piece has 5 units of the long line left, then the break and "ab", which makes
        // 8.
        QTest::newRow("a line after a long line's last piece shares its segment")
            << QString(25, u'x') + QStringLiteral("\nab") << QList<Segment>{{0, 20, -1, true}, {20, 8}};
        // "Run:" is cut off after one line although two more would fit, because prose and code
        // don't share a segment.
        QTest::newRow("code is cut from the prose around it")
            << QStringLiteral("Run:\n```\nls\n```\nok") << QList<Segment>{{0, 4}, {5, 10, 0}, {16, 2}};
        // Six lines under a limit of three: both halves carry index 0, so they can still be traced
        // to the same block.
        QTest::newRow("a long block in several segments")
            << QStringLiteral("```\n1\n2\n3\n4\n```") << QList<Segment>{{0, 7, 0}, {8, 7, 0}};
        QTest::newRow("two blocks in a row")
            << QStringLiteral("```\na\n```\n```\nb\n```") << QList<Segment>{{0, 9, 0}, {10, 9, 1}};
    }

    void cutsAtLineBreaksAndAroundCode() {
        QFETCH(QString, text);
        QFETCH(QList<Segment>, expected);
        const Limits limits{.maxLines = 3, .maxLength = 20};
        const QList<Segment> segments = MessageLayout::segments(text, MessageLayout::codeBlocks(text), limits);
        QCOMPARE(segments, expected);
        // Also checks the expected rows themselves against the general rules, since the segments
        // equal them by now.
        QCOMPARE(faults(text, segments, limits), QString());
    }

    // Ordinary replies and hostile ones: every character is in a segment, no segment is large, and every seam lies
    // at a line break or inside a line too long for a segment.
    void everyShapeMakesSmallSegments_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("betweenCharacters");
        QString items;
        for (int i = 1; i <= 60; ++i)
            items += QStringLiteral("- **Step %1**: run `cmd%1 --flag` and check the output\n").arg(i);
        QTest::newRow("60 list items") << items << true;
        QTest::newRow("a 300-line code block")
            << QStringLiteral("```python\n") + QStringLiteral("x = compute(x)  # step\n").repeated(300) +
                   QStringLiteral("```")
            << true;
        QTest::newRow("64 KiB of prose")
            << QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(40).append(QStringLiteral("\n\n")).repeated(58)
            << true;
        QTest::newRow("40 code blocks") << QStringLiteral("Block:\n```sh\necho\n```\n").repeated(40) << true;
        QTest::newRow("1 MiB on one line") << QString(1 << 20, u'x') << true;
        QTest::newRow("100 KB of *a") << QStringLiteral("*a").repeated(51200) << true;
        QTest::newRow("100,000 short lines") << QStringLiteral("line\n").repeated(100000) << true;
        QTest::newRow("100,000 CR LF lines") << QStringLiteral("l\r\n").repeated(100000) << true;
        // One repeat is 7 units, a joined emoji of 5 and an accented letter of 2, so cuts at a
        // fixed distance would often land inside a character.
        QTest::newRow("emoji and marks") << QStringLiteral("\U0001F469\u200D\U0001F4BBe\u0301").repeated(20000) << true;
        // Regional indicators pair up from the start of their run, so whether a cut is allowed
        // depends on how many came before it.
        QTest::newRow("flags in a row") << QStringLiteral("\U0001F1EB").repeated(100000) + QStringLiteral("x") << true;
        QTest::newRow("paragraph separators") << QStringLiteral("ab\u2029\u2028").repeated(20000) << true;
        // One perceived character of 5001 units has to be cut inside, so the character check is
        // off while size, order and coverage still hold.
        QTest::newRow("a character longer than a segment") << u'e' + QString(5000, QChar(0x301)) << false;
    }

    void everyShapeMakesSmallSegments() {
        QFETCH(QString, text);
        QFETCH(bool, betweenCharacters);
        // No limits are passed, so the default ones apply; the check below uses Limits{} and
        // relies on both being the same.
        const QList<Segment> segments = MessageLayout::segments(text, MessageLayout::codeBlocks(text));
        QCOMPARE(faults(text, segments, Limits{}, betweenCharacters), QString());
    }
};

QTEST_GUILESS_MAIN(MessageLayoutTest)
#include "MessageLayoutTest.moc"
