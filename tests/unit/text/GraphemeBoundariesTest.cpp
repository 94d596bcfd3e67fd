/*
 * Checks GraphemeBoundaries position by position against ICU's character break iterator, and
 * GraphemeIterator::count() against fixed numbers. Two tests share differences(), which returns a
 * description of the first disagreement or an empty string: one goes through every pair of
 * characters below U+0300, the other through a table of mixed texts.
 */
#include "GraphemeBoundaries.h"
#include "GraphemeIterator.h"
#include "TestText.h"

#include <QTest>

#include <unicode/brkiter.h>

#include <memory>

using namespace Qt::StringLiterals;

class GraphemeBoundariesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPairBelowCombiningMarksIsIcus();
    void mixedTextsAreIcus_data();
    void mixedTextsAreIcus();
    void countsPerceivedCharacters_data();
    void countsPerceivedCharacters();
};

namespace {

// Empty when GraphemeBoundaries agrees with a fresh ICU iterator at every position of `text`.
QString differences(const QString &text) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // Both sides use UTF-16, so positions match without conversion. The length is passed
    // explicitly because the pair test includes U+0000. The iterator refers to `input` instead of
    // copying it, so `input` must stay alive and unchanged while the loop below runs.
    const icu::UnicodeString input(reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
    characters->setText(input);
    // One entry more than there are units, because the end of the text is a position too. "a\r\nb"
    // has 4 units and 5 entries, and only entry 2, between CR and LF, stays false.
    std::vector<bool> expected(static_cast<std::size_t>(text.size()) + 1, false);
    for (int32_t at = characters->first(); at != icu::BreakIterator::DONE; at = characters->next()) {
        expected[static_cast<std::size_t>(at)] = true;
    }
    const GraphemeBoundaries boundaries(text);
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (boundaries.isBoundary(at) != expected[static_cast<std::size_t>(at)]) {
            return u"at %1 of \"%2\": ICU %3"_s.arg(at).arg(TestText::escaped(text)).arg(expected[at]);
        }
    }
    return {};
}

} // namespace

// Text below U+0300 takes a shortcut around the iterator. Grapheme rules for such characters look only at the
// two characters either side of a position, so every ordered pair settles it.
void GraphemeBoundariesTest::everyPairBelowCombiningMarksIsIcus() {
    // Each text alternates `first` with all 768 values of `second`, giving 1536 units. One ICU
    // iterator thus settles 768 pairs, and the reversed pairs are checked along the way.
    for (char16_t first = 0; first < 0x300; ++first) {
        QString text;
        for (char16_t second = 0; second < 0x300; ++second) {
            text += QChar(first);
            text += QChar(second);
        }
        const QString report = differences(text);
        if (!report.isEmpty()) {
            QFAIL(qPrintable(report));
        }
    }
}

void GraphemeBoundariesTest::mixedTextsAreIcus_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("combining mark") << u"e\u0301x\r\n"_s;
    // U+0300 is the lowest character outside the shortcut. It joins the asterisk before it, so
    // there is no boundary at position 3.
    QTest::newRow("the first combining mark") << u"*a*\u0300"_s;
    // The last flag letter has no partner: the first two form one flag and the third stands alone
    // before "b".
    QTest::newRow("emoji sequences") << u"a\U0001F469\u200D\U0001F4BB\U0001F1EB\U0001F1F7\U0001F1EBb"_s;
    QTest::newRow("prepended mark and Hangul") << u"\u0600`c`\u1100\u1161\u11A8"_s;
    QTest::newRow("lone surrogates") << u"\xd800*\xdc00\r\n\u0300"_s;
}

void GraphemeBoundariesTest::mixedTextsAreIcus() {
    QFETCH(QString, text);
    // Comparing the report itself, not just whether it is empty, puts its text into the failure
    // message.
    QCOMPARE(differences(text), QString());
}

// The count the client logs as the API key's length.
void GraphemeBoundariesTest::countsPerceivedCharacters_data() {
    QTest::addColumn<QString>("text");
    // Row values must have exactly the column's type, hence the qsizetype(...) around each number.
    QTest::addColumn<qsizetype>("count");
    QTest::newRow("empty") << QString() << qsizetype(0);
    QTest::newRow("ASCII key") << u"kivo-dev-key"_s << qsizetype(12);
    QTest::newRow("CR LF counts once") << u"a\r\nb\r"_s << qsizetype(4);
    QTest::newRow("combining marks") << u"e\u0301\u0323x"_s << qsizetype(2);
    // Three characters in 10 UTF-16 units: the joined emoji takes 5, the flag 4 and the letter 1.
    QTest::newRow("emoji sequence and flag") << u"\U0001F469\u200D\U0001F4BB\U0001F1EB\U0001F1F7k"_s << qsizetype(3);
}

void GraphemeBoundariesTest::countsPerceivedCharacters() {
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QCOMPARE(GraphemeIterator::count(text), count);
}

QTEST_GUILESS_MAIN(GraphemeBoundariesTest)
#include "GraphemeBoundariesTest.moc"
