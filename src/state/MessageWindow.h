#pragma once

#include "Message.h"

#include <QList>
#include <QObject>

// The conversation, oldest first, and how many of its newest messages are shown. Observers hear each
// change twice, before and after, so a list model can announce exact rows; messagesChanged and
// visibleMessageCountChanged follow once the change is complete. Changes that change nothing are silent.
class MessageWindow : public QObject {
    Q_OBJECT

public:
    explicit MessageWindow(int visibleMessageCount, QObject *parent = nullptr);

    const QList<Message> &messages() const { return m_messages; }
    int visibleMessageCount() const { return m_visibleMessageCount; }
    // The last visibleMessageCount messages, or all of them when there are fewer.
    QList<Message> visibleMessages() const;

    void append(Message message);
    // Keeps the window's size.
    void setMessages(QList<Message> messages);
    // Never negative: a negative count means an empty window.
    void setVisibleMessageCount(int count);
    // A new list and window size at once: one replacement, or only the size when the list is the same.
    void replace(QList<Message> messages, int visibleMessageCount);

Q_SIGNALS:
    void aboutToAppend();
    void appended();
    void aboutToReplace();
    void replaced();
    // The size changed on an unchanged list.
    void visibleMessageCountResized();

    void messagesChanged();
    void visibleMessageCountChanged();

private:
    QList<Message> m_messages;
    int m_visibleMessageCount;
};
