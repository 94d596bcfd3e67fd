#pragma once

#include "MessagePieces.h"

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QVariantMap>

// Colours the markdown syntax of one piece of a bubble's text. The colours come from the message
// text itself (found once over the whole message), mapped onto the document's positions, and each
// block then takes its slice: patterns that span lines (fenced code, bold over a line break) colour
// every block they touch.
class BubbleHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
    QML_ELEMENT

    /// The text document of the TextEdit to colour.
    Q_PROPERTY(QQuickTextDocument *document READ quickDocument WRITE setQuickDocument NOTIFY documentChanged)
    /// The message the document shows a piece of, and which piece.
    Q_PROPERTY(MessagePieces *pieces READ pieces WRITE setPieces NOTIFY piecesChanged)
    Q_PROPERTY(int piece READ piece WRITE setPiece NOTIFY pieceChanged)
    /// Colour per run kind: keys "blue", "orange", "purple", "green", "cyan", "pink", "secondary".
    Q_PROPERTY(QVariantMap colours READ colours WRITE setColours NOTIFY coloursChanged)

public:
    explicit BubbleHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *quickDocument() const { return m_quickDocument; }
    void setQuickDocument(QQuickTextDocument *document);
    QVariantMap colours() const { return m_colours; }
    void setColours(const QVariantMap &colours);
    MessagePieces *pieces() const { return m_pieces; }
    void setPieces(MessagePieces *pieces);
    int piece() const { return m_piece; }
    void setPiece(int piece);

    // The colour codes of a text laid onto the positions of a document made from it as plain text:
    // there each CR LF is one block separator, and every other character keeps a position of its own.
    static QByteArray documentColours(QStringView text, const QByteArray &colours);

Q_SIGNALS:
    void documentChanged();
    void piecesChanged();
    void pieceChanged();
    void coloursChanged();

protected:
    void highlightBlock(const QString &text) override;

private:
    void attach(QTextDocument *document);
    void computeRuns();
    void recolour();

    QPointer<QQuickTextDocument> m_quickDocument;
    QPointer<MessagePieces> m_pieces;
    int m_piece = 0;
    QVariantMap m_colours;
    // One entry per UTF-16 unit of the document: 0 for no run, else the run's colour + 1.
    QByteArray m_colourAt;
};
