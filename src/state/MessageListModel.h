#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

class MessageWindow;

// The panel's rows: the visible messages of a MessageWindow, oldest first. It follows the window's
// changes one by one, so the list view hears exact row insertions and removals and keeps the
// delegates it already made; only a replaced history resets the model.
class MessageListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message list belongs to AppState")

public:
    enum Roles {
        IdRole = Qt::UserRole + 1, ///< The message's id as text, without braces.
        RoleRole,                  ///< "user" or "assistant".
        ContentRole,               ///< The message text.
    };
    Q_ENUM(Roles)

    explicit MessageListModel(const MessageWindow *window, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Around one appended message. A full window slides: its first row goes.
    void beginAppend();
    void endAppend();
    // Around a wholesale change of the list (and possibly of the window size).
    void endReplace();
    // After the window size changed on an unchanged list: rows come or go at the top.
    void resize();
    int targetCount() const;

    const MessageWindow *m_window;
    // Where the rows start in the window's list and how many there are, as last announced.
    qsizetype m_first = 0;
    int m_count = 0;
    bool m_appendInserts = false;
};
