/*
 * Turns the colour codes of one message segment into foreground formats in the text item's
 * document. Text and codes come in through separate setters; a change of either, of the document
 * or of its contents rebuilds m_colourAt, which holds one code per document position.
 * highlightBlock() then reads its block's slice of that array and looks each colour up in
 * m_colours. The array has to be rebuilt before blocks are coloured again, or they would take
 * codes from stale positions.
 */
#include "BubbleHighlighter.h"

#include "MarkdownHighlighter.h"

#include <QTextDocument>

#include <algorithm>

namespace {
QString colourKey(MarkdownHighlighter::Colour colour) {
    switch (colour) {
    case MarkdownHighlighter::Colour::Blue:
        return QStringLiteral("blue");
    case MarkdownHighlighter::Colour::Orange:
        return QStringLiteral("orange");
    case MarkdownHighlighter::Colour::Purple:
        return QStringLiteral("purple");
    case MarkdownHighlighter::Colour::Green:
        return QStringLiteral("green");
    case MarkdownHighlighter::Colour::Cyan:
        return QStringLiteral("cyan");
    case MarkdownHighlighter::Colour::Pink:
        return QStringLiteral("pink");
    case MarkdownHighlighter::Colour::Secondary:
        return QStringLiteral("secondary");
    }
    return {};
}
} // namespace

BubbleHighlighter::BubbleHighlighter(QObject *parent) : QSyntaxHighlighter(parent) {}

void BubbleHighlighter::setQuickDocument(QQuickTextDocument *document) {
    if (m_quickDocument == document)
        return;
    m_quickDocument = document;
    attach(document ? document->textDocument() : nullptr);
    Q_EMIT documentChanged();
}

void BubbleHighlighter::setColours(const QVariantMap &colours) {
    if (m_colours == colours)
        return;
    m_colours = colours;
    // The runs hold colour kinds rather than colours, so they stay valid and only the formats are
    // set again.
    rehighlight();
    Q_EMIT coloursChanged();
}

void BubbleHighlighter::attach(QTextDocument *document) {
    if (QTextDocument *old = this->document())
        disconnect(old, &QTextDocument::contentsChange, this, nullptr);
    // Connected before setDocument() so that new runs exist before the base class re-colours
    // the changed blocks in its own handler of the same signal.
    if (document)
        connect(document, &QTextDocument::contentsChange, this, &BubbleHighlighter::computeRuns);
    setDocument(document);
    computeRuns();
    rehighlight();
}

void BubbleHighlighter::setText(const QString &text) {
    if (m_text == text)
        return;
    m_text = text;
    recolour();
    Q_EMIT textChanged();
}

void BubbleHighlighter::setCodes(const QByteArray &codes) {
    if (m_codes == codes)
        return;
    m_codes = codes;
    recolour();
    Q_EMIT codesChanged();
}

// Text and codes are set one after the other, so they may differ in length for a moment;
// computeRuns() then finds a size that does not fit the document and leaves it uncoloured until
// the second setter gets here.
void BubbleHighlighter::recolour() {
    computeRuns();
    rehighlight();
}

QByteArray BubbleHighlighter::documentColours(QStringView text, const QByteArray &colours) {
    QByteArray mapped;
    mapped.reserve(colours.size());
    // Stops at the shorter of the two. For "a", CR, LF, "b" with codes 1, 2, 2, 3 the LF's code is
    // dropped, which leaves 1, 2, 3 for the three document positions.
    for (qsizetype at = 0; at < text.size() && at < colours.size(); ++at) {
        if (!(text[at] == u'\n' && at > 0 && text[at - 1] == u'\r'))
            mapped.append(colours[at]);
    }
    return mapped;
}

void BubbleHighlighter::computeRuns() {
    m_colourAt.clear();
    if (!document())
        return;
    m_colourAt = documentColours(m_text, m_codes);
    // While the text item has not yet taken its new text, the document holds another one: no colour
    // until it has (its change brings this back).
    if (m_colourAt.size() != document()->characterCount() - 1)
        m_colourAt.clear();
}

void BubbleHighlighter::highlightBlock(const QString &text) {
    const qsizetype blockStart = currentBlock().position();
    // With m_colourAt cleared this is 0, so the loop does not run and the block keeps no colour.
    const qsizetype blockEnd = std::min<qsizetype>(blockStart + text.size(), m_colourAt.size());
    qsizetype spanStart = blockStart;
    while (spanStart < blockEnd) {
        const char code = m_colourAt.at(spanStart);
        qsizetype spanEnd = spanStart + 1;
        while (spanEnd < blockEnd && m_colourAt.at(spanEnd) == code)
            ++spanEnd;
        if (code != 0) {
            // Undoes the + 1 that keeps code 0 free for "no colour".
            const auto colour = MarkdownHighlighter::Colour(code - 1);
            const QColor foreground = m_colours.value(colourKey(colour)).value<QColor>();
            // A kind missing from the map gives an invalid colour and keeps the default one.
            if (foreground.isValid())
                setFormat(int(spanStart - blockStart), int(spanEnd - spanStart), foreground);
        }
        spanStart = spanEnd;
    }
}
