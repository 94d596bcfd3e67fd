#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

// A message's text as its bubble shows it. A text of a few thousand characters is one piece, shown whole. A
// longer one is cut into pieces of bounded size, at line breaks where it has them: each piece is its own text
// item, so no single layout (which grows faster than the text on long unbreakable lines and on dense colour
// runs) ever holds more than one piece. Collapsed, the rows hold the first piece only; expanded, the others are
// added a few at a time, each turn of the event loop taking a bounded time.
// Colours are found once over the whole message, so patterns that cross a cut colour both sides.
class MessagePieces : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    /// The message text.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// How many pieces the text makes; more than one means it can be expanded.
    Q_PROPERTY(int count READ count NOTIFY textChanged)
    /// Whether every piece is shown (or being added), rather than the first alone.
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

public:
    // Longest piece in UTF-16 code units, in lines and in colour runs (each run costs the layout a text item of
    // its own). Replies within these limits show as one text, as written.
    static constexpr qsizetype maxPieceLength = 4096;
    static constexpr int maxPieceLines = 100;
    static constexpr int maxPieceRuns = 128;
    // Colours are found over this many UTF-16 units at most; the rest of a longer message is not coloured.
    static constexpr qsizetype maxColouredLength = 64 * 1024;

    enum Roles { TextRole = Qt::UserRole + 1, PieceRole };

    struct Piece {
        qsizetype start;
        qsizetype length;
        friend bool operator==(const Piece &, const Piece &) = default;
    };

    explicit MessagePieces(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int count() const { return int(m_pieces.size()); }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Per UTF-16 unit of the text, the colour code the highlighter finds (0 for none, else
    // MarkdownHighlighter::Colour + 1), over the first maxColouredLength units.
    static QByteArray colourCodes(const QString &text);
    // Where each piece lies in the text, given its colour codes. The line break at a cut belongs to no piece:
    // the next piece starts on a line of its own anyway.
    static QList<Piece> cut(const QString &text, const QByteArray &colours);

    // The piece's text and its slice of the colour codes.
    QStringView pieceText(int piece) const;
    QByteArray pieceColours(int piece) const;

Q_SIGNALS:
    void textChanged();
    void expandedChanged();

private:
    void addPieces();

    QString m_text;
    QList<Piece> m_pieces;
    // Rows shown: the first piece, and while expanded the pieces added so far.
    int m_shown = 0;
    bool m_expanded = false;
    QByteArray m_colours;
    QTimer m_addTimer;
};
