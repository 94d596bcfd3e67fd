/*
 * Checks how a message's text is cut into pieces and how the colour codes, one byte per text unit,
 * follow the cuts. Two tables of texts go through colourCodes() and then cut(), and faults() holds
 * the resulting pieces to the limits that MessagePieces declares. The later tests drive a
 * MessagePieces object as a list model: they change its text and its expanded state, then read
 * back rows, piece texts and piece colours.
 */
#include "MessagePieces.h"
#include "GraphemeBoundaries.h"
#include "MarkdownHighlighter.h"

#include <QTest>

#include <algorithm>

namespace {

using Piece = MessagePieces::Piece;

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Empty when the pieces cover the text in order, each within the size and line limits (and, unless a single
// character is longer than a piece, starting and ending between user-perceived characters), with nothing
// between two pieces but the one line break cut at.
QString faults(const QString &text, const QList<Piece> &pieces, bool betweenCharacters = true) {
    const GraphemeBoundaries boundaries(text);
    const QByteArray colours = MessagePieces::colourCodes(text);
    qsizetype at = 0;
    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        if (i > 0) {
            // A cut may drop nothing, one line break or one CR LF. After a piece that ends at 10,
            // a start of 11 needs a break at 10, and a start of 12 needs CR LF at 10 and 11. An
            // overlap gives a negative gap and fails too.
            const qsizetype gap = piece.start - at;
            const bool crlf = gap == 2 && text.mid(at, 2) == QLatin1String("\r\n");
            if (gap != 0 && !(gap == 1 && isLineBreak(text[at])) && !crlf)
                return QStringLiteral("piece %1 does not follow its predecessor").arg(i);
        } else if (piece.start != 0) {
            return QStringLiteral("the first piece starts at %1").arg(piece.start);
        }
        if (piece.length > MessagePieces::maxPieceLength)
            return QStringLiteral("piece %1 holds %2 units").arg(i).arg(piece.length);
        const QStringView content = QStringView(text).sliced(piece.start, piece.length);
        // isLineBreak counts a CR LF twice, so one is taken off per pair: "a\r\nb" gives 1 + 2 - 1
        // = 2 lines. A break at the end opens one more line.
        const qsizetype lines =
            1 + std::count_if(content.begin(), content.end(), isLineBreak) - content.count(QLatin1String("\r\n"));
        if (lines > MessagePieces::maxPieceLines)
            return QStringLiteral("piece %1 holds %2 lines").arg(i).arg(lines);
        int runs = 0;
        // A run starts at a coloured unit whose predecessor has another code or lies before the
        // piece, so a run across a cut counts on both sides. This at hides the outer one, which
        // still holds the end of the previous piece.
        for (qsizetype at = piece.start; at < piece.start + piece.length; ++at)
            runs += colours[at] != 0 && (at == piece.start || colours[at - 1] != colours[at]);
        if (runs > MessagePieces::maxPieceRuns)
            return QStringLiteral("piece %1 holds %2 colour runs").arg(i).arg(runs);
        if (betweenCharacters &&
            (!boundaries.isBoundary(piece.start) || !boundaries.isBoundary(piece.start + piece.length)))
            return QStringLiteral("piece %1 cuts a character").arg(i);
        at = piece.start + piece.length;
    }
    // Text left over at the end is a fault, even a single line break.
    return at == text.size() ? QString() : QStringLiteral("the pieces end at %1 of %2").arg(at).arg(text.size());
}

} // namespace

// How a message's text is cut into the pieces its bubble shows.
class MessagePiecesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutsLongTextsAndKeepsEveryCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Piece>>("expected");
        QTest::addColumn<bool>("betweenCharacters");
        const qsizetype max = MessagePieces::maxPieceLength;
        const QString smile = QStringLiteral("\U0001F600");

        QTest::newRow("empty") << QString() << QList<Piece>{{0, 0}} << true;
        QTest::newRow("an ordinary reply is one piece")
            << QStringLiteral("## Title\n\nSome **bold** text.\n") << QList<Piece>{{0, 30}} << true;
        QTest::newRow("exactly the longest piece") << QString(max, u'x') << QList<Piece>{{0, max}} << true;
        QTest::newRow("one unbreakable line")
            << QString(2 * max + 10, u'x') << QList<Piece>{{0, max}, {max, max}, {2 * max, 10}} << true;
        // The break sits at max - 100 and is dropped, so the next piece starts at max - 99. In the
        // CR LF row two units are dropped and it starts at max - 98.
        QTest::newRow("cut at the last line break, which belongs to no piece")
            << QString(max - 100, u'a') + u'\n' + QString(200, u'b') << QList<Piece>{{0, max - 100}, {max - 99, 200}}
            << true;
        QTest::newRow("CR LF at the cut") << QString(max - 100, u'a') + QStringLiteral("\r\n") + QString(200, u'b')
                                          << QList<Piece>{{0, max - 100}, {max - 98, 200}} << true;
        // Cutting at the break would leave a first piece of 10 units. The cut falls at max
        // instead, the break stays inside the first piece, and 11 of the max + 11 units remain.
        QTest::newRow("a line break too early is not worth a short piece")
            << QString(10, u'a') + u'\n' + QString(max, u'b') << QList<Piece>{{0, max}, {max, 11}} << true;
        // A line takes 2 units. The first piece lacks the break it was cut at, hence the - 1; the
        // remaining 5 lines make 10 units and keep their last break.
        QTest::newRow("at most so many lines")
            << QStringLiteral("l\n").repeated(MessagePieces::maxPieceLines + 5)
            << QList<Piece>{{0, 2 * MessagePieces::maxPieceLines - 1}, {2 * MessagePieces::maxPieceLines, 10}} << true;
        // A repeat is a run of 5 units and a plain space. The first piece keeps the space and ends
        // right before the run that would be one too many.
        QTest::newRow("at most so many colour runs")
            << QStringLiteral("**b** ").repeated(MessagePieces::maxPieceRuns + 1)
            << QList<Piece>{{0, 6 * MessagePieces::maxPieceRuns}, {6 * MessagePieces::maxPieceRuns, 6}} << true;
        QTest::newRow("an emoji across the cut goes to the next piece")
            << QString(max - 1, u'x') + smile + u'y' << QList<Piece>{{0, max - 1}, {max - 1, 3}} << true;
        // The letter and its combining marks form one character of max + 6 units, so there is no
        // boundary to cut at.
        QTest::newRow("a character longer than a piece is cut inside")
            << u'e' + QString(max + 5, QChar(0x301)) << QList<Piece>{{0, max}, {max, 6}} << false;
    }

    void cutsLongTextsAndKeepsEveryCharacter() {
        QFETCH(QString, text);
        QFETCH(QList<Piece>, expected);
        QFETCH(bool, betweenCharacters);
        const QList<Piece> pieces = MessagePieces::cut(text, MessagePieces::colourCodes(text));
        QCOMPARE(pieces, expected);
        QCOMPARE(faults(text, pieces, betweenCharacters), QString());
    }

    // The hostile shapes the panel must show: every character is in a piece, and no piece is large.
    void hostileRepliesMakeSmallPieces_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("1 MiB on one line") << QString(1 << 20, u'x');
        QTest::newRow("100 KB of *a") << QStringLiteral("*a").repeated(51200);
        QTest::newRow("100,000 short lines") << QStringLiteral("line\n").repeated(100000);
        QTest::newRow("100,000 CR LF lines") << QStringLiteral("l\r\n").repeated(100000);
        QTest::newRow("a bold word after every space") << QStringLiteral("**b** ").repeated(20000);
        QTest::newRow("10,000 unclosed tags") << QStringLiteral("<kivo:my_emotion>").repeated(10000);
        QTest::newRow("emoji and marks") << QStringLiteral("\U0001F469\u200D\U0001F4BBe\u0301 ").repeated(20000);
        // Regional indicators pair up into flags from the start of the row, so boundaries lie 4
        // units apart, and a cut after an odd indicator would split a flag.
        QTest::newRow("flags in a row") << QStringLiteral("\U0001F1EB").repeated(100000) + QStringLiteral("x");
        QTest::newRow("paragraph separators") << QStringLiteral("ab\u2029\u2028").repeated(20000);
    }

    void hostileRepliesMakeSmallPieces() {
        QFETCH(QString, text);
        QCOMPARE(faults(text, MessagePieces::cut(text, MessagePieces::colourCodes(text))), QString());
    }

    // Collapsed the rows hold the first piece; expanded they grow to every piece, a few at a time; a new text
    // starts collapsed again.
    void expandsAndCollapses() {
        MessagePieces pieces;
        // 15,000 units without a line break: nothing is dropped at the seams, so the rows can be
        // joined below without a separator.
        pieces.setText(QStringLiteral("word ").repeated(3000));
        QCOMPARE(pieces.count(), 4);
        QCOMPARE(pieces.rowCount(), 1);
        QCOMPARE(pieces.data(pieces.index(0), MessagePieces::TextRole).toString(),
                 pieces.text().left(MessagePieces::maxPieceLength));

        pieces.setExpanded(true);
        // Expanding needs the event loop to run, hence the wait; collapsing is expected to take
        // effect at once.
        QTRY_COMPARE(pieces.rowCount(), 4);
        QString joined;
        for (int row = 0; row < pieces.rowCount(); ++row)
            joined += pieces.data(pieces.index(row), MessagePieces::TextRole).toString();
        QCOMPARE(joined, pieces.text());

        pieces.setExpanded(false);
        QCOMPARE(pieces.rowCount(), 1);
        pieces.setExpanded(true);
        pieces.setText(QStringLiteral("short"));
        QVERIFY(!pieces.expanded());
        QCOMPARE(pieces.rowCount(), 1);
        pieces.setExpanded(true);
        QVERIFY2(!pieces.expanded(), "a message of one piece has nothing to expand");
    }

    // Colouring stops past a length, so that a reply of several MiB costs no more than a long ordinary one.
    void coloursStopPastALength() {
        // The division loses at most 5 units and the extra 100 repeats add 600, so the text
        // reaches at least 595 units past the limit.
        const QString text = QStringLiteral("**b** ").repeated(MessagePieces::maxColouredLength / 6 + 100);
        const QByteArray colours = MessagePieces::colourCodes(text);
        QCOMPARE(colours.size(), text.size());
        // A code is the Colour value plus one, which leaves 0 for no colour. The asterisks are
        // coloured along with the word.
        QVERIFY(colours.left(5) == QByteArray(5, char(int(MarkdownHighlighter::Colour::Orange) + 1)));
        QVERIFY(colours.sliced(MessagePieces::maxColouredLength) ==
                QByteArray(text.size() - MessagePieces::maxColouredLength, 0));
    }

    // Colours are found over the whole message: a fenced block that crosses a cut is green on both sides.
    void coloursCrossTheCuts() {
        MessagePieces pieces;
        // 152 lines in only 757 units: the line limit makes this cut, not the length limit.
        pieces.setText(QStringLiteral("```\n") + QStringLiteral("code\n").repeated(150) + QStringLiteral("```"));
        QCOMPARE(pieces.count(), 2);
        const char green = char(int(MarkdownHighlighter::Colour::Green) + 1);
        for (int piece = 0; piece < 2; ++piece) {
            const QByteArray colours = pieces.pieceColours(piece);
            QCOMPARE(colours.size(), pieces.pieceText(piece).size());
            QVERIFY(std::all_of(colours.begin(), colours.end(), [green](char c) { return c == green; }));
        }
    }
};

// Nothing here needs a window, so a core application is enough; it still provides the event loop
// that expanding waits for.
QTEST_GUILESS_MAIN(MessagePiecesTest)
#include "MessagePiecesTest.moc"
