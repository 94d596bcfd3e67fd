#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

class AppState;

// The panel's window on the conversation: the last visibleMessageCount messages of AppState, oldest
// first. AppState announces each change to it, so the list view hears exact row insertions and
// removals and keeps the delegates it already made; only a replaced history resets the model.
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

    explicit MessageListModel(const AppState *state, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Around one message appended to the state's list. A full window slides: its first row goes.
    void beginAppend();
    void endAppend();
    // Around a wholesale change of the list (and possibly of the window size).
    void beginReplace();
    void endReplace();
    // After the window size changed on an unchanged list: rows come or go at the top.
    void windowSizeChanged();

private:
    int targetCount() const;

    const AppState *m_state;
    // Where the rows start in the state's list and how many there are, as last announced.
    qsizetype m_first = 0;
    int m_count = 0;
    bool m_appendInserts = false;
};
