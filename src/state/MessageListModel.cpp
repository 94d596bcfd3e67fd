/*
 * Presents the last messages of a MessageWindow as a flat list model without copying them: a row
 * is an offset from m_first into the window's own list. Between changes, m_first + m_count equals
 * the number of messages. The window's paired signals drive the updates: the first of a pair has
 * to come before its list changes and the second after, so that views hear of row changes in the
 * order Qt requires.
 */
#include "MessageListModel.h"

#include "MessageWindow.h"

#include <algorithm>

MessageListModel::MessageListModel(const MessageWindow *window, QObject *parent)
    : QAbstractListModel(parent), m_window(window) {
    m_count = targetCount();
    m_first = m_window->messages().size() - m_count;
    connect(window, &MessageWindow::aboutToAppend, this, &MessageListModel::beginAppend);
    connect(window, &MessageWindow::appended, this, &MessageListModel::endAppend);
    connect(window, &MessageWindow::aboutToReplace, this, &MessageListModel::beginResetModel);
    connect(window, &MessageWindow::replaced, this, &MessageListModel::endReplace);
    connect(window, &MessageWindow::visibleMessageCountResized, this, &MessageListModel::resize);
}

int MessageListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_count;
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Message &message = m_window->messages().at(m_first + index.row());
    switch (role) {
    case IdRole:
        return message.id.toString(QUuid::WithoutBraces);
    case RoleRole:
        return Message::roleText(message.role);
    case ContentRole:
        return message.content;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const {
    return {{IdRole, "id"}, {RoleRole, "role"}, {ContentRole, "content"}};
}

void MessageListModel::beginAppend() {
    const int window = m_window->visibleMessageCount();
    // Kept for endAppend(), which may end an insertion only if one was begun here.
    m_appendInserts = window > 0;
    if (!m_appendInserts) {
        return;
    }
    if (m_count >= window) {
        beginRemoveRows({}, 0, 0);
        // With 50 messages and a full window of 20, m_first goes from 30 to 31 and the new row is
        // announced at 19; endAppend() brings the count back to 20, and 31 + 20 matches the 51
        // messages.
        ++m_first;
        --m_count;
        endRemoveRows();
    }
    beginInsertRows({}, m_count, m_count);
}

void MessageListModel::endAppend() {
    if (!m_appendInserts) {
        // The window shows nothing: it still ends at the list's new last message.
        m_first = m_window->messages().size();
        return;
    }
    ++m_count;
    endInsertRows();
}

void MessageListModel::endReplace() {
    m_count = targetCount();
    m_first = m_window->messages().size() - m_count;
    endResetModel();
}

void MessageListModel::resize() {
    const int target = targetCount();
    if (target > m_count) {
        const int added = target - m_count;
        beginInsertRows({}, 0, added - 1);
        // Older messages come in above: growing from 20 to 30 rows of 50 messages moves m_first
        // from 30 to 20.
        m_first -= added;
        m_count = target;
        endInsertRows();
    } else if (target < m_count) {
        const int removed = m_count - target;
        beginRemoveRows({}, 0, removed - 1);
        m_first += removed;
        m_count = target;
        endRemoveRows();
    }
}

int MessageListModel::targetCount() const {
    // A negative visible count is taken as zero; the minimum is found in qsizetype, so narrowing
    // it to int cannot overflow.
    return int(std::min<qsizetype>(m_window->messages().size(), std::max(0, m_window->visibleMessageCount())));
}
