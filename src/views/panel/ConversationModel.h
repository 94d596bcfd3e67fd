#pragma once

#include "MessageLayout.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

// The conversation as the list shows it: each message cut into its segments (MessageLayout), one row per segment,
// newest first, so that a list laid out from its bottom edge up shows the oldest message at the top and lays out
// only the segments in view. It follows a message model (roles "id", "role" and "content", oldest first) row by
// row: an appended message inserts its segments and keeps the rows already made.
class ConversationModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)

public:
    // Colours are found over this many UTF-16 units of a message at most; the rest is not coloured.
    static constexpr qsizetype maxColouredLength = 64 * 1024;
    // How much of a reply replyArrived carries: what a screen reader is told of it.
    static constexpr qsizetype announcedLength = 300;

    enum Roles {
        MessageIdRole = Qt::UserRole + 1,
        RoleRole,        ///< "user" or "assistant".
        ContentRole,     ///< The whole message text.
        TextRole,        ///< The segment's text.
        CodesRole,       ///< Per UTF-16 unit of the segment, its colour code (see colourCodes).
        CodeRole,        ///< Whether the segment is part of a fenced code block.
        CodeTextRole,    ///< The code of that block, without its fences and language word.
        BlockTopRole,    ///< The segment is the block's first.
        BlockBottomRole, ///< The segment is the block's last.
        TopRole,         ///< The segment is the message's first (the top of its bubble).
        BottomRole,      ///< The segment is the message's last.
        WholeRole,       ///< The message is one segment.
        JoinsNextRole,   ///< The next segment goes on with the same line.
    };

    explicit ConversationModel(QObject *parent = nullptr);

    QAbstractItemModel *sourceModel() const { return m_source; }
    void setSourceModel(QAbstractItemModel *model);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The id of the message a row belongs to; invalid for a row that does not exist.
    Q_INVOKABLE QVariant idAt(int row) const;
    // The row of the first segment of the message with that id, or -1.
    Q_INVOKABLE int rowOfId(const QVariant &id) const;
    // The row of the last segment of the message with that id, or -1.
    Q_INVOKABLE int lastRowOfId(const QVariant &id) const;
    // Messages counted from the newest (0): how many there are, the id of one, and where one stands.
    Q_INVOKABLE int messageCount() const { return int(m_entries.size()); }
    Q_INVOKABLE QVariant idOfMessage(int fromNewest) const;
    Q_INVOKABLE int messageOfId(const QVariant &id) const;
    // The whole text of the message with that id; empty when there is none.
    Q_INVOKABLE QString contentOfId(const QVariant &id) const;
    // The length of the text of the message with that id; 0 when there is none.
    Q_INVOKABLE int lengthOfId(const QVariant &id) const;
    // The text between two offsets into that message, clamped to it, in either order.
    Q_INVOKABLE QString textOfId(const QVariant &id, int from, int to) const;

    // A selection is kept as offsets into its message's text, and each row shows its part of it in its text item.
    // The offset into the message of a position in a row's text item; -1 for a row that does not exist.
    Q_INVOKABLE int offsetAt(int row, int position) const;
    // The position in a row's text item of an offset into its message, clamped to the row's segment.
    Q_INVOKABLE int positionIn(int row, int offset) const;
    // The word, or the line, of the message with that id around an offset into it, as offsets [start, end): what a
    // triple click selects, and the steps by which a drag that follows a double or a triple click grows.
    Q_INVOKABLE QList<int> unitOfId(const QVariant &id, int offset, bool words) const;

    // Per UTF-16 unit of the text, the colour code the highlighter finds (0 for none, else
    // MarkdownHighlighter::Colour + 1), over the first maxColouredLength units.
    static QByteArray colourCodes(const QString &text);

Q_SIGNALS:
    void sourceModelChanged();
    // A message of the assistant was added as the newest (not loaded with the history), with its first
    // announcedLength UTF-16 units, cut between characters. Only that much goes to QML: a whole long reply made
    // into a script string counts towards the script heap and sets off a garbage collection as it lands.
    void replyArrived(const QString &opening);

private:
    struct Entry {
        QString id;
        QString role;
        QString content;
        QByteArray codes;
        QList<MessageLayout::CodeBlock> blocks;
        QList<MessageLayout::Segment> segments;
    };
    struct Place {
        const Entry *entry;
        int segment;
    };

    Entry entryAt(int sourceRow) const;
    // The index in m_entries of the message with that id, or -1.
    qsizetype entryOfId(const QVariant &id) const;
    // The rows of the messages newer than a source row.
    int rowsAfter(int sourceRow) const;
    int rowsOf(int first, int last) const;
    Place placeOf(int row) const;
    QStringView segmentTextOf(const Place &place) const;
    void reset();
    void insert(int first, int last);
    void remove(int first, int last);

    QPointer<QAbstractItemModel> m_source;
    QList<QMetaObject::Connection> m_connections;
    // Oldest first, as the source has them.
    QList<Entry> m_entries;
    int m_rows = 0;
};
