/*
 * Flattens a source model of messages into a list with one row per message segment, in reverse:
 * row 0 is the last segment of the last message. m_entries keeps the messages in source order with
 * their codes, code blocks and segments worked out once, so data() only has to slice them. Source
 * signals go through insert(), remove() or reset(), which keep m_rows equal to the sum of all
 * segment counts. The remaining methods convert between rows, message ids and text offsets, by way
 * of placeOf() and entryOfId().
 */
#include "ConversationModel.h"

#include "MarkdownHighlighter.h"
#include "SegmentOffsets.h"

#include <algorithm>

ConversationModel::ConversationModel(QObject *parent) : QAbstractListModel(parent) {}

void ConversationModel::setSourceModel(QAbstractItemModel *model) {
    if (m_source == model)
        return;
    // Signals from the former source would otherwise go on changing entries that now mirror
    // another model.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_source = model;
    if (model) {
        m_connections = {
            connect(model, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        if (!parent.isValid())
                            insert(first, last);
                    }),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex &parent, int first, int last) {
                        if (!parent.isValid())
                            remove(first, last);
                    }),
            connect(model, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                        // New content may have another number of segments, so the rows are taken
                        // out and built anew rather than reported as changed.
                        remove(topLeft.row(), bottomRight.row());
                        insert(topLeft.row(), bottomRight.row());
                    }),
            connect(model, &QAbstractItemModel::modelReset, this, &ConversationModel::reset),
            connect(model, &QAbstractItemModel::layoutChanged, this, &ConversationModel::reset),
            connect(model, &QAbstractItemModel::rowsMoved, this, &ConversationModel::reset),
            connect(model, &QObject::destroyed, this,
                    [this] {
                        // When destroyed is emitted the source is no longer a working model, so
                        // the rows are dropped here without asking it for anything.
                        beginResetModel();
                        m_entries.clear();
                        m_rows = 0;
                        endResetModel();
                    }),
        };
    }
    reset();
    Q_EMIT sourceModelChanged();
}

QByteArray ConversationModel::colourCodes(const QString &text) {
    // One code per UTF-16 unit, as long as the text, so that a segment's range slices both alike.
    // Units past maxColouredLength keep 0. A run at 4 of length 3 whose colour has the value 2
    // writes 3 to units 4 to 6.
    QByteArray codes(text.size(), 0);
    for (const auto &run : MarkdownHighlighter::highlight(text.left(maxColouredLength)))
        std::fill_n(codes.begin() + run.start, run.length, char(int(run.colour) + 1));
    return codes;
}

ConversationModel::Entry ConversationModel::entryAt(int sourceRow) const {
    // The source's roles are looked up by name, so their numbers need not match this model's own.
    const QHash<int, QByteArray> names = m_source->roleNames();
    const QModelIndex index = m_source->index(sourceRow, 0);
    Entry entry;
    entry.id = index.data(names.key("id", -1)).toString();
    entry.role = index.data(names.key("role", -1)).toString();
    entry.content = index.data(names.key("content", -1)).toString();
    entry.codes = colourCodes(entry.content);
    entry.blocks = MessageLayout::codeBlocks(entry.content);
    entry.segments = MessageLayout::segments(entry.content, entry.blocks);
    return entry;
}

// Both ends are included, and last = first - 1 gives 0. An entry has at least one segment, even
// with empty content, so a range that is not empty has at least one row.
int ConversationModel::rowsOf(int first, int last) const {
    int rows = 0;
    for (int i = first; i <= last; ++i)
        rows += int(m_entries[i].segments.size());
    return rows;
}

// This is also the first row of the message itself. With messages of 2, 3 and 1 segments,
// rowsAfter(1) is 1 and the middle message takes rows 1 to 3.
int ConversationModel::rowsAfter(int sourceRow) const {
    return rowsOf(sourceRow + 1, int(m_entries.size()) - 1);
}

void ConversationModel::reset() {
    beginResetModel();
    m_entries.clear();
    m_rows = 0;
    const int count = m_source ? m_source->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        m_entries.append(entryAt(row));
        m_rows += int(m_entries.constLast().segments.size());
    }
    endResetModel();
}

void ConversationModel::insert(int first, int last) {
    // The entries are built before beginInsertRows(), which needs their number of rows.
    QList<Entry> added;
    int rows = 0;
    for (int row = first; row <= last; ++row) {
        added.append(entryAt(row));
        rows += int(added.constLast().segments.size());
    }
    // The new messages' rows come after (above) those of the newer ones.
    const int at = rowsOf(first, int(m_entries.size()) - 1);
    beginInsertRows({}, at, at + rows - 1);
    // Opens one gap for all the new messages and moves them in, so that later entries shift only
    // once.
    m_entries.insert(first, added.size(), Entry{});
    std::move(added.begin(), added.end(), m_entries.begin() + first);
    m_rows += rows;
    endInsertRows();
    // Sent after endInsertRows(), so that receivers find the new rows in place. A change to the
    // last message comes through here too and is announced again.
    if (last == m_entries.size() - 1 && m_entries.constLast().role == QLatin1String("assistant")) {
        const QString &content = m_entries.constLast().content;
        qsizetype length = std::min(content.size(), announcedLength);
        // Does not leave half a surrogate pair at the cut. Empty content fails the first test, so
        // at(-1) is never reached.
        if (length < content.size() && content.at(length - 1).isHighSurrogate())
            --length;
        Q_EMIT replyArrived(content.left(length));
    }
}

void ConversationModel::remove(int first, int last) {
    last = std::min(last, int(m_entries.size()) - 1);
    if (first < 0 || first > last)
        return;
    // The last message of the range has the lowest rows. With 2, 3 and 1 segments, removing
    // messages 0 and 1 removes rows 1 to 5.
    const int at = rowsAfter(last);
    const int rows = rowsOf(first, last);
    beginRemoveRows({}, at, at + rows - 1);
    m_entries.remove(first, last - first + 1);
    m_rows -= rows;
    endRemoveRows();
}

// Walks from the last message, taking off each one's rows. With 2, 3 and 1 segments, row 2 becomes
// 1 after the last message, which is segment 3 - 1 - 1 = 1 of the middle one. The row must not be
// negative, and the pointer holds only until m_entries changes.
ConversationModel::Place ConversationModel::placeOf(int row) const {
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        const int count = int(m_entries[i].segments.size());
        if (row < count)
            return {&m_entries[i], count - 1 - row};
        row -= count;
    }
    return {nullptr, 0};
}

int ConversationModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant ConversationModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto [entry, segmentIndex] = placeOf(index.row());
    if (!entry)
        return {};
    const MessageLayout::Segment &segment = entry->segments[segmentIndex];
    const int last = int(entry->segments.size()) - 1;
    // Prose segments share the block number -1, so callers check first that the segment is code.
    const auto sameBlock = [&](int other) {
        return other >= 0 && other <= last && entry->segments[other].codeBlock == segment.codeBlock;
    };
    switch (role) {
    case MessageIdRole:
        return entry->id;
    case RoleRole:
        return entry->role;
    case ContentRole:
        return entry->content;
    case TextRole:
        return entry->content.sliced(segment.start, segment.length);
    case CodesRole:
        return entry->codes.sliced(segment.start, segment.length);
    case CodeRole:
        return segment.codeBlock >= 0;
    case CodeTextRole: {
        if (segment.codeBlock < 0)
            return QString();
        // Each segment of a block gives the whole block's code, not just its own part.
        const MessageLayout::CodeBlock &block = entry->blocks[segment.codeBlock];
        return entry->content.sliced(block.contentStart, block.contentEnd - block.contentStart);
    }
    case BlockTopRole:
        return segment.codeBlock >= 0 && !sameBlock(segmentIndex - 1);
    case BlockBottomRole:
        return segment.codeBlock >= 0 && !sameBlock(segmentIndex + 1);
    case TopRole:
        return segmentIndex == 0;
    case BottomRole:
        return segmentIndex == last;
    case WholeRole:
        return last == 0;
    case JoinsNextRole:
        return segment.joinsNext;
    default:
        return {};
    }
}

QHash<int, QByteArray> ConversationModel::roleNames() const {
    return {{MessageIdRole, "messageId"},
            {RoleRole, "role"},
            {ContentRole, "content"},
            {TextRole, "segmentText"},
            {CodesRole, "codes"},
            {CodeRole, "code"},
            {CodeTextRole, "codeText"},
            {BlockTopRole, "blockTop"},
            {BlockBottomRole, "blockBottom"},
            {TopRole, "top"},
            {BottomRole, "bottom"},
            {WholeRole, "whole"},
            {JoinsNextRole, "joinsNext"}};
}

QVariant ConversationModel::idAt(int row) const {
    if (row < 0 || row >= m_rows)
        return {};
    return placeOf(row).entry->id;
}

// Ids are compared as strings, and of equal ids the one nearest the end wins. The callers turn -1
// into their own empty result.
qsizetype ConversationModel::entryOfId(const QVariant &id) const {
    if (!id.isValid())
        return -1;
    const QString wanted = id.toString();
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].id == wanted)
            return i;
    }
    return -1;
}

// The row of the message's first segment, which is its highest row; lastRowOfId() gives the
// lowest. A message on rows 1 to 3 gives 3 here and 1 there.
int ConversationModel::rowOfId(const QVariant &id) const {
    const qsizetype entry = entryOfId(id);
    return entry < 0 ? -1 : rowsAfter(int(entry)) + int(m_entries[entry].segments.size()) - 1;
}

int ConversationModel::lastRowOfId(const QVariant &id) const {
    const qsizetype entry = entryOfId(id);
    return entry < 0 ? -1 : rowsAfter(int(entry));
}

// Counts messages, not rows, with 0 for the last one; messageOfId() is the inverse.
QVariant ConversationModel::idOfMessage(int fromNewest) const {
    if (fromNewest < 0 || fromNewest >= m_entries.size())
        return {};
    return m_entries[m_entries.size() - 1 - fromNewest].id;
}

int ConversationModel::messageOfId(const QVariant &id) const {
    const qsizetype entry = entryOfId(id);
    return entry < 0 ? -1 : int(m_entries.size() - 1 - entry);
}

QString ConversationModel::contentOfId(const QVariant &id) const {
    const qsizetype entry = entryOfId(id);
    return entry < 0 ? QString() : m_entries[entry].content;
}

int ConversationModel::lengthOfId(const QVariant &id) const {
    const qsizetype entry = entryOfId(id);
    return entry < 0 ? 0 : int(m_entries[entry].content.size());
}

QString ConversationModel::textOfId(const QVariant &id, int from, int to) const {
    const qsizetype entry = entryOfId(id);
    if (entry < 0)
        return {};
    const QString &content = m_entries[entry].content;
    // The ends may come in either order and lie outside the text: 9 and 4 in a text of 6 units
    // give 4 to 6.
    const qsizetype start = std::clamp<qsizetype>(std::min(from, to), 0, content.size());
    const qsizetype end = std::clamp<qsizetype>(std::max(from, to), 0, content.size());
    return content.sliced(start, end - start);
}

// The view points into the entry's content, so it must not outlive a change to m_entries.
QStringView ConversationModel::segmentTextOf(const Place &place) const {
    const MessageLayout::Segment &segment = place.entry->segments[place.segment];
    return QStringView(place.entry->content).sliced(segment.start, segment.length);
}

int ConversationModel::offsetAt(int row, int position) const {
    if (row < 0 || row >= m_rows)
        return -1;
    const Place place = placeOf(row);
    // For a segment at 100 with the text "a", CR, LF, "b", position 2 is offset 3 in the segment
    // and 103 in the message.
    return int(place.entry->segments[place.segment].start + SegmentOffsets::toOffset(segmentTextOf(place), position));
}

int ConversationModel::positionIn(int row, int offset) const {
    if (row < 0 || row >= m_rows)
        return 0;
    const Place place = placeOf(row);
    // An offset before the segment gives 0 and one past it gives its end, so a range over several
    // rows can be converted row by row.
    return int(SegmentOffsets::toPosition(segmentTextOf(place), offset - place.entry->segments[place.segment].start));
}

QList<int> ConversationModel::unitOfId(const QVariant &id, int offset, bool words) const {
    const qsizetype entry = entryOfId(id);
    if (entry < 0)
        return {0, 0};
    const QString &content = m_entries[entry].content;
    // Searches the whole message rather than one segment, so a line that was cut into several
    // segments is still found as one.
    const SegmentOffsets::Range unit =
        words ? SegmentOffsets::wordAround(content, offset) : SegmentOffsets::lineAround(content, offset);
    return {int(unit.start), int(unit.end)};
}
