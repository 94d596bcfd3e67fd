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

void BubbleHighlighter::computeRuns() {
    m_colourAt.clear();
    if (!document())
        return;
    // Positions in the plain text are the document's positions: one unit per character and one
    // per block separator, which is what the runs must index.
    const QString text = document()->toPlainText();
    m_colourAt.fill(0, text.size());
    for (const auto &run : MarkdownHighlighter::highlight(text)) {
        const qsizetype begin = std::clamp<qsizetype>(run.start, 0, text.size());
        const qsizetype end = std::clamp<qsizetype>(qsizetype(run.start) + run.length, begin, text.size());
        std::fill(m_colourAt.begin() + begin, m_colourAt.begin() + end, char(int(run.colour) + 1));
    }
}

void BubbleHighlighter::highlightBlock(const QString &text) {
    const qsizetype blockStart = currentBlock().position();
    const qsizetype blockEnd = std::min<qsizetype>(blockStart + text.size(), m_colourAt.size());
    qsizetype spanStart = blockStart;
    while (spanStart < blockEnd) {
        const char code = m_colourAt.at(spanStart);
        qsizetype spanEnd = spanStart + 1;
        while (spanEnd < blockEnd && m_colourAt.at(spanEnd) == code)
            ++spanEnd;
        if (code != 0) {
            const auto colour = MarkdownHighlighter::Colour(code - 1);
            const QColor foreground = m_colours.value(colourKey(colour)).value<QColor>();
            if (foreground.isValid())
                setFormat(int(spanStart - blockStart), int(spanEnd - spanStart), foreground);
        }
        spanStart = spanEnd;
    }
}
