#include "MessagePieces.h"

#include "GraphemeIterator.h"
#include "MarkdownHighlighter.h"

#include <QCache>
#include <QElapsedTimer>

#include <algorithm>

namespace {

// How long one turn of the event loop may spend adding pieces to an expanded bubble.
constexpr qint64 addingBudgetMs = 20;

// The characters that end a line on screen: the document's block separators and the line separator.
bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// What was found for a long text: its colour codes and pieces. Every opening of the panel loads the history
// again and builds its bubbles anew, so the long messages among them are looked up here instead of being
// coloured and cut once more. Short texts cost less to cut than to look up, and are not kept.
struct Cut {
    QByteArray colours;
    QList<MessagePieces::Piece> pieces;
};

// Counted in UTF-16 units of the texts kept: the largest chat reply the client accepts fits. What is kept beyond
// the messages in the list is bounded by this (twice as many bytes of text and as many of colour codes).
constexpr qsizetype keptUnits = 4 * 1024 * 1024;

QCache<QString, Cut> &keptCuts() {
    static QCache<QString, Cut> cuts(keptUnits);
    return cuts;
}

// The last boundary between user-perceived characters in (start, limit] of the text, or start when there is none;
// limit lies inside the text. Below U+0300 no two characters join but CR LF (there is no combining mark, joiner,
// prepended mark, Hangul jamo or regional indicator there), so where both characters around the limit are such,
// they settle it. Otherwise the walk starts at start, a boundary (unless a character longer than a piece was cut
// inside), and reads one character past the limit: whether a position is a boundary depends on the characters
// before it and the one after it alone. A text is walked at most once, piece by piece.
qsizetype lastBoundary(QStringView text, qsizetype start, qsizetype limit) {
    const QChar before = text[limit - 1];
    const QChar after = text[limit];
    if (before.unicode() < 0x300 && after.unicode() < 0x300)
        return before == u'\r' && after == u'\n' ? limit - 1 : limit;
    const qsizetype end = std::min(text.size(), limit + 2);
    GraphemeIterator characters(text.sliced(start, end - start));
    qsizetype last = start;
    for (qsizetype at = characters.next(); at >= 0 && start + at <= limit; at = characters.next())
        last = start + at;
    return last;
}

} // namespace

MessagePieces::MessagePieces(QObject *parent) : QAbstractListModel(parent) {
    m_addTimer.setSingleShot(true);
    m_addTimer.setInterval(0);
    connect(&m_addTimer, &QTimer::timeout, this, &MessagePieces::addPieces);
    m_pieces = cut(m_text, m_colours);
    m_shown = 1;
}

void MessagePieces::setText(const QString &text) {
    if (m_text == text)
        return;
    const bool wasExpanded = m_expanded;
    beginResetModel();
    m_text = text;
    if (const Cut *kept = m_text.size() > maxPieceLength ? keptCuts().object(m_text) : nullptr) {
        m_colours = kept->colours;
        m_pieces = kept->pieces;
    } else {
        m_colours = colourCodes(m_text);
        m_pieces = cut(m_text, m_colours);
        if (m_text.size() > maxPieceLength)
            keptCuts().insert(m_text, new Cut{m_colours, m_pieces}, m_text.size());
    }
    m_shown = 1;
    m_expanded = false;
    m_addTimer.stop();
    endResetModel();
    Q_EMIT textChanged();
    if (wasExpanded)
        Q_EMIT expandedChanged();
}

void MessagePieces::setExpanded(bool expanded) {
    if (m_expanded == expanded || (expanded && count() < 2))
        return;
    m_expanded = expanded;
    if (expanded) {
        m_addTimer.start();
    } else {
        m_addTimer.stop();
        if (m_shown > 1) {
            beginRemoveRows({}, 1, m_shown - 1);
            m_shown = 1;
            endRemoveRows();
        }
    }
    Q_EMIT expandedChanged();
}

// Each added row builds and lays out its text item at once, so the time taken here is the time the pieces cost.
void MessagePieces::addPieces() {
    QElapsedTimer clock;
    clock.start();
    while (m_expanded && m_shown < count() && clock.elapsed() < addingBudgetMs) {
        beginInsertRows({}, m_shown, m_shown);
        ++m_shown;
        endInsertRows();
    }
    if (m_expanded && m_shown < count())
        m_addTimer.start();
}

int MessagePieces::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_shown;
}

QVariant MessagePieces::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case TextRole:
        return pieceText(index.row()).toString();
    case PieceRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> MessagePieces::roleNames() const {
    return {{TextRole, "pieceText"}, {PieceRole, "piece"}};
}

QByteArray MessagePieces::colourCodes(const QString &text) {
    QByteArray colours(text.size(), 0);
    for (const auto &run : MarkdownHighlighter::highlight(text.left(maxColouredLength)))
        std::fill_n(colours.begin() + run.start, run.length, char(int(run.colour) + 1));
    return colours;
}

QList<MessagePieces::Piece> MessagePieces::cut(const QString &text, const QByteArray &colours) {
    QList<Piece> pieces;
    qsizetype start = 0;
    while (true) {
        const qsizetype limit = std::min(text.size(), start + maxPieceLength);
        qsizetype at = start;
        qsizetype lastBreak = -1;
        qsizetype lastBreakLength = 0;
        int lines = 1;
        int runs = 0;
        bool fullOfLines = false;
        bool fullOfRuns = false;
        while (at < limit) {
            // Runs start between user-perceived characters, where the highlighter's matches start.
            const char colour = at < colours.size() ? colours[at] : 0;
            if (colour != 0 && (at == start || colours[at - 1] != colour) && ++runs > maxPieceRuns) {
                fullOfRuns = true;
                break;
            }
            if (!isLineBreak(text[at])) {
                ++at;
                continue;
            }
            lastBreak = at;
            lastBreakLength = (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ? 2 : 1;
            if (lines == maxPieceLines) {
                fullOfLines = true;
                break;
            }
            ++lines;
            at += lastBreakLength;
        }
        if (fullOfRuns) {
            pieces.append({start, at - start});
            start = at;
            continue;
        }
        if (!fullOfLines && at >= text.size()) {
            pieces.append({start, text.size() - start});
            return pieces;
        }
        // A cut at a line break costs the reader nothing, as long as it keeps the piece from being short.
        if (fullOfLines || lastBreak >= start + maxPieceLength / 2) {
            pieces.append({start, lastBreak - start});
            start = lastBreak + lastBreakLength;
            continue;
        }
        // Otherwise the cut falls between two user-perceived characters; only a single character longer than
        // a whole piece is cut inside.
        qsizetype end = lastBoundary(text, start, limit);
        if (end <= start)
            end = limit;
        pieces.append({start, end - start});
        start = end;
    }
}

QStringView MessagePieces::pieceText(int piece) const {
    if (piece < 0 || piece >= count())
        return {};
    const Piece &p = m_pieces[piece];
    return QStringView(m_text).sliced(p.start, p.length);
}

QByteArray MessagePieces::pieceColours(int piece) const {
    if (piece < 0 || piece >= count())
        return {};
    const Piece &p = m_pieces[piece];
    return m_colours.sliced(p.start, p.length);
}
