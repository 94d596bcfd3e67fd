/*
 * Tests the mapping between offsets in a segment's text and positions in the QTextDocument that
 * shows it, and the search for the line or word around an offset. The two counts differ because
 * the document holds a CR LF as a single break, while the text has two units. Fixed rows state the
 * mapping in both directions, and a real QTextDocument then confirms it position by position. Line
 * and word ranges are given in text offsets, with the end exclusive.
 */
#include "SegmentOffsets.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using SegmentOffsets::Range;

// Makes Range known to Qt's meta-type system, through which the test table stores its values. It
// has to stand outside any namespace and before the first column of this type.
Q_DECLARE_METATYPE(SegmentOffsets::Range)

// Where a place in a segment's text lies in the text item's document, and the line a triple click takes.
class SegmentOffsetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mapsBetweenOffsetsAndPositions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("position");
        // Where the position maps back to: the offset itself, unless it was clamped or lay inside a CR LF.
        QTest::addColumn<qsizetype>("back");
        QTest::newRow("plain") << QStringLiteral("abc") << qsizetype(2) << qsizetype(2) << qsizetype(2);
        QTest::newRow("the end") << QStringLiteral("abc") << qsizetype(3) << qsizetype(3) << qsizetype(3);
        // Offsets outside the text are clamped: 9 becomes the end, 3, and the way back gives 3 as
        // well.
        QTest::newRow("past the end") << QStringLiteral("abc") << qsizetype(9) << qsizetype(3) << qsizetype(3);
        QTest::newRow("before the start") << QStringLiteral("abc") << qsizetype(-4) << qsizetype(0) << qsizetype(0);
        QTest::newRow("empty") << QString() << qsizetype(1) << qsizetype(0) << qsizetype(0);
        // "a" is one position and the CR LF another, so "b" at offset 3 has position 2.
        QTest::newRow("after a CR LF") << QStringLiteral("a\r\nb") << qsizetype(3) << qsizetype(2) << qsizetype(3);
        // The place between CR and LF doesn't exist in the document. It counts as after the break,
        // so offset 2 gives position 2, which maps back to 3.
        QTest::newRow("inside a CR LF") << QStringLiteral("a\r\nb") << qsizetype(2) << qsizetype(2) << qsizetype(3);
        QTest::newRow("before a CR LF") << QStringLiteral("a\r\nb") << qsizetype(1) << qsizetype(1) << qsizetype(1);
        QTest::newRow("two CR LFs") << QStringLiteral("\r\n\r\nx") << qsizetype(5) << qsizetype(3) << qsizetype(5);
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc") << qsizetype(4) << qsizetype(4) << qsizetype(4);
        // Only CR followed by LF merges into one break; in this order each counts, and nothing
        // shifts.
        QTest::newRow("LF CR is two breaks")
            << QStringLiteral("a\n\rb") << qsizetype(3) << qsizetype(3) << qsizetype(3);
        // Positions count UTF-16 units, not characters, so an emoji takes two.
        QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600x") << qsizetype(2) << qsizetype(2)
                                        << qsizetype(2);
    }

    void mapsBetweenOffsetsAndPositions() {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, back);
        QCOMPARE(SegmentOffsets::toPosition(text, offset), position);
        QCOMPARE(SegmentOffsets::toOffset(text, position), back);
    }

    // The document that shows the text agrees: every position holds the character at its offset (a break for a
    // break), and the text ends at the last position.
    void agreesWithTheTextDocument_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lines") << QStringLiteral("one\ntwo\n\nthree");
        QTest::newRow("CR LF and lone breaks") << QStringLiteral("a\r\nb\rc\r\n\r\nd\u2029e\u2028f\r");
        QTest::newRow("surrogates and joiners") << QStringLiteral("\U0001F468\u200D\U0001F469\r\nx\u0301");
    }

    void agreesWithTheTextDocument() {
        QFETCH(QString, text);
        QTextDocument document;
        document.setPlainText(text);
        // The raw text keeps paragraph breaks as U+2029, where toPlainText() would turn them into
        // line feeds.
        const QString shown = document.toRawText();
        // A document counts one more character than it shows, the separator that ends its last
        // paragraph, hence the - 1. The row with joiners has 9 units and one CR LF, so its last
        // position is 8.
        QCOMPARE(SegmentOffsets::toPosition(text, text.size()), document.characterCount() - 1);
        for (qsizetype position = 0; position < document.characterCount() - 1; ++position) {
            const qsizetype offset = SegmentOffsets::toOffset(text, position);
            // Going from position to offset and back must lose nothing; only the other direction
            // may, for an offset inside a CR LF.
            QCOMPARE(SegmentOffsets::toPosition(text, offset), position);
            const QChar inDocument = shown.at(position);
            // Different breaks in the text look alike in the document, so any of the three is
            // accepted. U+2028 isn't among them: it has to come back as itself through the last
            // comparison.
            if (inDocument == QChar::ParagraphSeparator)
                QVERIFY2(text[offset] == u'\r' || text[offset] == u'\n' || text[offset] == QChar::ParagraphSeparator,
                         qPrintable(QString::number(offset)));
            else
                QCOMPARE(inDocument, text[offset]);
        }
    }

    void findsTheLineAround_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<Range>("line");
        // "one" is 0 to 3, its CR LF takes 3 and 4, "two" is 5 to 8, and "three" is 9 to 14.
        const QString lines = QStringLiteral("one\r\ntwo\nthree");
        QTest::newRow("first line") << lines << qsizetype(1) << Range{0, 3};
        QTest::newRow("on the break ending it") << lines << qsizetype(3) << Range{0, 3};
        // A break belongs to the line it ends, and so does the middle of a CR LF; the next line
        // begins at 5. The break itself is never part of the range.
        QTest::newRow("inside the CR LF") << lines << qsizetype(4) << Range{0, 3};
        QTest::newRow("at the next line's start") << lines << qsizetype(5) << Range{5, 8};
        QTest::newRow("last line, at its end") << lines << qsizetype(14) << Range{9, 14};
        QTest::newRow("past the end") << lines << qsizetype(40) << Range{9, 14};
        // Offset 2 is on the second line feed, which ends an empty line, so the range has no
        // length but still says where the line is.
        QTest::newRow("an empty line") << QStringLiteral("a\n\nb") << qsizetype(2) << Range{2, 2};
        QTest::newRow("line separator") << QStringLiteral("a\u2028bc") << qsizetype(3) << Range{2, 4};
        QTest::newRow("one line") << QStringLiteral("just this") << qsizetype(0) << Range{0, 9};
    }

    void findsTheLineAround() {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(Range, line);
        const Range found = SegmentOffsets::lineAround(text, offset);
        // The ends are compared one at a time, so a failure shows which of them is off.
        QCOMPARE(found.start, line.start);
        QCOMPARE(found.end, line.end);
    }

    void findsTheWordAround_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<Range>("word");
        const QString words = QStringLiteral("run cmd1 --flag, now");
        QTest::newRow("at a word's start") << words << qsizetype(4) << Range{4, 8};
        QTest::newRow("inside a word") << words << qsizetype(6) << Range{4, 8};
        // Offset 3 is both the end of "run" and the start of the space. What follows the offset
        // wins, so the space is taken.
        QTest::newRow("at a word's end: the space after it") << words << qsizetype(3) << Range{3, 4};
        // Punctuation goes one mark at a time, as in a text item.
        QTest::newRow("in the dashes") << words << qsizetype(10) << Range{10, 11};
        // Nothing follows the end of the text, so here the word before it is taken.
        QTest::newRow("at the text's end: the last word") << words << qsizetype(20) << Range{17, 20};
        QTest::newRow("past the end") << words << qsizetype(99) << Range{17, 20};
        QTest::newRow("an apostrophe inside a word") << QStringLiteral("don't stop") << qsizetype(2) << Range{0, 5};
        QTest::newRow("a line break") << QStringLiteral("a\nb") << qsizetype(1) << Range{1, 2};
        QTest::newRow("empty") << QString() << qsizetype(0) << Range{0, 0};
        // Only the text within 1024 units of the offset is searched: a word far in is found where it is, and one
        // longer than that reach is taken in pieces.
        const QString farIn = QStringLiteral("x ").repeated(3000) + QStringLiteral("target word");
        // The 3000 repeats of two units put "target" at 6000, so an offset of 6002 lies inside it.
        // The result must be in offsets of the whole text, not of the part searched.
        QTest::newRow("far into a long text") << farIn << qsizetype(6002) << Range{6000, 6006};
        // The reach applies to both sides: 2500 - 1024 = 1476 and 2500 + 1024 = 3524.
        QTest::newRow("a word beyond the reach") << QString(5000, u'a') << qsizetype(2500) << Range{1476, 3524};
    }

    void findsTheWordAround() {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(Range, word);
        const Range found = SegmentOffsets::wordAround(text, offset);
        QCOMPARE(found.start, word.start);
        QCOMPARE(found.end, word.end);
    }
};

QTEST_GUILESS_MAIN(SegmentOffsetsTest)
#include "SegmentOffsetsTest.moc"
