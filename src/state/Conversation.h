#pragma once

#include "ChatExchange.h"
#include "Message.h"
#include "MessageListModel.h"
#include "MessageWindow.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class KIVOClient;
class TierRestore;

// The conversation as the panel shows it: the messages, sending one and loading the history, and the
// error banner. Main thread only; AppState hands it out to QML through its own properties.
class Conversation : public QObject {
    Q_OBJECT

public:
    // What the conversation asks of the rest of the state.
    struct Context {
        // The API key once it has been read; empty when there is none.
        std::function<QCoro::Task<QString>()> apiKey;
        // A reply has arrived (for a notification).
        std::function<void(const QString &reply)> replied;
    };

    Conversation(KIVOClient &client, TierRestore &tierRestore, QString serverURL, Context context,
                 std::chrono::milliseconds errorBannerDuration, QObject *parent = nullptr);

    MessageWindow *window() const { return m_window; }
    MessageListModel *visibleModel() const { return m_visibleModel; }
    bool isLoading() const { return m_isLoading; }
    bool isSending() const { return m_isSending; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    bool showError() const { return m_showError; }
    void setShowError(bool show);

    // Both never fail to their caller: failures go to the error banner.
    QCoro::Task<> sendMessage(QString text);
    QCoro::Task<> loadHistory();

    void showError(const QString &message);
    // Shows the texts one after the other, each for the banner's whole time, the next once the one
    // before is hidden (by its timer or by the user). A later error replaces those still waiting.
    void showErrorsInTurn(QStringList messages);

    // For a quit: nothing new starts, nothing more is shown, and the exchange in flight is cut short.
    void finish();

Q_SIGNALS:
    void isLoadingChanged();
    void isSendingChanged();
    // The message handed to sendMessage() was taken: it is in the list and on its way.
    void sendAccepted();
    void errorMessageChanged();
    void showErrorChanged();

private:
    void presentError(const QString &message);
    void append(Message message);
    // The history as the service gave it, followed by the messages added since `keptFrom` that it does
    // not end with yet.
    QList<Message> withMessagesAddedSince(QList<Message> history, quint64 keptFrom);
    void setIsLoading(bool loading);
    void setIsSending(bool sending);

    KIVOClient &m_client;
    TierRestore &m_tierRestore;
    QString m_serverURL;
    Context m_context;
    std::chrono::milliseconds m_errorBannerDuration;
    MessageWindow *m_window;
    MessageListModel *m_visibleModel;
    bool m_isLoading = false;
    bool m_isSending = false;
    bool m_finishing = false;
    std::optional<QString> m_errorMessage;
    QStringList m_errorsToFollow;
    bool m_showError = false;
    // The exchange of the message on its way, for a quit to cut short.
    QPointer<ChatExchange> m_exchange;

    // A history load answers with the service as it was when the request was handled, while messages
    // go on being added meanwhile: each addition is numbered, so that the answer can keep those it
    // cannot hold. A load that is shown drops the entries it had no need to keep.
    struct Addition {
        quint64 number;
        QUuid id;
    };
    QList<Addition> m_additions;
    quint64 m_additionCount = 0;
    // The number of the user's message while its exchange awaits the reply.
    std::optional<quint64> m_exchangeFrom;
    quint64 m_loadsStarted = 0;
    quint64 m_newestLoadShown = 0;
};
