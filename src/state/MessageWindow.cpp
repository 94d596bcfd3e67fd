/*
 * Holds a message list and the count of its newest entries to show. Each change to the list is
 * bracketed by signals, so a listener can read the old state in the first and the new one in the
 * second. setMessages() goes through replace(), which leaves a mere size change to
 * setVisibleMessageCount().
 */
#include "MessageWindow.h"

#include <algorithm>
#include <utility>

MessageWindow::MessageWindow(int visibleMessageCount, QObject *parent)
    : QObject(parent), m_visibleMessageCount(std::max(visibleMessageCount, 0)) {}

QList<Message> MessageWindow::visibleMessages() const {
    // With 5 messages and a count of 3, sliced(2) returns the last three.
    if (m_messages.size() > m_visibleMessageCount) {
        return m_messages.sliced(m_messages.size() - m_visibleMessageCount);
    }
    return m_messages;
}

void MessageWindow::append(Message message) {
    Q_EMIT aboutToAppend();
    m_messages.append(std::move(message));
    Q_EMIT appended();
    Q_EMIT messagesChanged();
}

void MessageWindow::setMessages(QList<Message> messages) {
    replace(std::move(messages), m_visibleMessageCount);
}

void MessageWindow::setVisibleMessageCount(int count) {
    count = std::max(count, 0);
    if (m_visibleMessageCount == count) {
        return;
    }
    m_visibleMessageCount = count;
    Q_EMIT visibleMessageCountResized();
    Q_EMIT visibleMessageCountChanged();
}

void MessageWindow::replace(QList<Message> messages, int visibleMessageCount) {
    if (m_messages == messages) {
        setVisibleMessageCount(visibleMessageCount);
        return;
    }
    visibleMessageCount = std::max(visibleMessageCount, 0);
    const bool countChanged = m_visibleMessageCount != visibleMessageCount;
    // List and size both change between these two signals, so no listener sees the new list with
    // the old size.
    Q_EMIT aboutToReplace();
    m_messages = std::move(messages);
    m_visibleMessageCount = visibleMessageCount;
    Q_EMIT replaced();
    Q_EMIT messagesChanged();
    if (countChanged) {
        Q_EMIT visibleMessageCountChanged();
    }
}
