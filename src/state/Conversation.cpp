#include "Conversation.h"

#include "KIVOClient.h"
#include "TierRestore.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {
constexpr int historyLimit = 60;
constexpr int initialVisibleMessageCount = 20;
} // namespace

Conversation::Conversation(KIVOClient &client, TierRestore &tierRestore, QString serverURL, Context context,
                           std::chrono::milliseconds errorBannerDuration, QObject *parent)
    : QObject(parent), m_client(client), m_tierRestore(tierRestore), m_serverURL(std::move(serverURL)),
      m_context(std::move(context)), m_errorBannerDuration(errorBannerDuration),
      m_window(new MessageWindow(initialVisibleMessageCount, this)),
      m_visibleModel(new MessageListModel(m_window, this)) {}

QCoro::Task<> Conversation::sendMessage(QString text) {
    // One send at a time, from the moment it is asked for: the key may still be on its way, and two
    // exchanges over each other would each switch the tier and put back what the other one set.
    if (m_isSending || m_finishing) {
        co_return;
    }
    QPointer<Conversation> self(this);
    setIsSending(true);
    const QString apiKey = co_await m_context.apiKey();
    if (!self) {
        co_return;
    }
    if (m_finishing) {
        setIsSending(false);
        co_return;
    }
    if (apiKey.isEmpty()) {
        showError(tr("Please configure your API key in Settings"));
        setIsSending(false);
        co_return;
    }
    append(Message::make(Message::Role::User, text));
    m_exchangeFrom = m_additionCount;
    Q_EMIT sendAccepted();
    setIsLoading(true);

    // A tier that an earlier exchange left switched goes back first: this exchange would take the
    // switched tier for the account's own.
    const std::optional<QString> restoreFailure = co_await m_tierRestore.restore();
    if (!self) {
        co_return;
    }
    std::optional<Result<QString>> reply;
    std::optional<QString> revertFailure;
    if (!m_finishing) {
        // Owned by the conversation: a conversation gone mid-exchange takes it along.
        auto *exchange = new ChatExchange(m_client, &m_tierRestore, this);
        m_exchange = exchange;
        reply = co_await exchange->run(m_serverURL, apiKey, text);
        if (!self) {
            co_return;
        }
        if (exchange->revertError()) {
            revertFailure = TierRestore::failureText(*exchange->revertError());
        }
        exchange->deleteLater();
    }
    // On the way out nothing is shown or posted any more.
    if (reply && !m_finishing) {
        QStringList errors;
        if (*reply) {
            append(Message::make(Message::Role::Assistant, **reply));
            m_context.replied(**reply);
        } else {
            //: %1 is the reason, such as "The request timed out"
            errors.append(tr("Failed to send message: %1").arg(reply->error().description()));
        }
        // A tier left switched is said last, so that it stays in the banner; after a failed send,
        // once the send's own failure has had its time.
        if (const std::optional<QString> failure = revertFailure ? revertFailure : restoreFailure) {
            errors.append(*failure);
        }
        if (!errors.isEmpty()) {
            showErrorsInTurn(std::move(errors));
        }
    }
    m_exchangeFrom.reset();
    setIsLoading(false);
    setIsSending(false);
}

QCoro::Task<> Conversation::loadHistory() {
    QPointer<Conversation> self(this);
    const quint64 load = ++m_loadsStarted;
    const QString apiKey = co_await m_context.apiKey();
    if (!self || apiKey.isEmpty()) {
        co_return;
    }
    // The answer may lack what is added from now on, and the message whose reply is still awaited.
    const quint64 keptFrom = m_exchangeFrom.value_or(m_additionCount + 1);
    Result<QList<Message>> history = co_await m_client.fetchHistory(m_serverURL, apiKey, historyLimit);
    if (!self) {
        co_return;
    }
    // Loads overlap when the panel is opened again quickly: an answer older than the one shown would
    // take back what that one showed, and its failure no longer matters.
    if (load < m_newestLoadShown) {
        co_return;
    }
    if (!history) {
        //: %1 is the reason, such as "The request timed out"
        showError(tr("Failed to load history: %1").arg(history.error().description()));
        co_return;
    }
    // The service sends the newest first; the list runs oldest to newest.
    QList<Message> messages = std::move(*history);
    std::reverse(messages.begin(), messages.end());
    m_newestLoadShown = load;
    m_window->replace(withMessagesAddedSince(std::move(messages), keptFrom), initialVisibleMessageCount);
}

void Conversation::append(Message message) {
    m_additions.append({++m_additionCount, message.id});
    m_window->append(std::move(message));
}

QList<Message> Conversation::withMessagesAddedSince(QList<Message> history, quint64 keptFrom) {
    m_additions.removeIf([keptFrom](const Addition &addition) { return addition.number < keptFrom; });
    QList<Message> added;
    for (const Message &message : m_window->messages()) {
        if (std::any_of(m_additions.cbegin(), m_additions.cend(),
                        [&message](const Addition &addition) { return addition.id == message.id; })) {
            added.append(message);
        }
    }
    // The service may have stored the first of them by the time it answered: the history then ends
    // with them (it gives every message a new identity, so they are told by role and text).
    const auto same = [](const Message &a, const Message &b) { return a.role == b.role && a.content == b.content; };
    qsizetype held = std::min(history.size(), added.size());
    while (held > 0 && !std::equal(history.cend() - held, history.cend(), added.cbegin(), same)) {
        --held;
    }
    history.append(added.sliced(held));
    return history;
}

void Conversation::finish() {
    m_finishing = true;
    if (m_exchange) {
        m_exchange->stop();
    }
}

void Conversation::showError(const QString &message) {
    showErrorsInTurn({message});
}

void Conversation::showErrorsInTurn(QStringList messages) {
    m_errorsToFollow = std::move(messages);
    presentError(m_errorsToFollow.takeFirst());
}

void Conversation::presentError(const QString &message) {
    const bool changed = m_errorMessage != message;
    m_errorMessage = message;
    if (changed) {
        Q_EMIT errorMessageChanged();
    }
    setShowError(true);
    // Each error gets its own timer; an earlier one hides the banner only while its text is still shown.
    QTimer::singleShot(m_errorBannerDuration, Qt::PreciseTimer, this, [this, message] {
        if (m_errorMessage == message) {
            setShowError(false);
        }
    });
}

void Conversation::setShowError(bool show) {
    // Hidden, by its timer or by the user: the next text waiting for the banner takes its place.
    if (!show && !m_errorsToFollow.isEmpty()) {
        presentError(m_errorsToFollow.takeFirst());
        return;
    }
    if (m_showError != show) {
        m_showError = show;
        Q_EMIT showErrorChanged();
    }
}

void Conversation::setIsLoading(bool loading) {
    if (m_isLoading != loading) {
        m_isLoading = loading;
        Q_EMIT isLoadingChanged();
    }
}

void Conversation::setIsSending(bool sending) {
    if (m_isSending != sending) {
        m_isSending = sending;
        Q_EMIT isSendingChanged();
    }
}
