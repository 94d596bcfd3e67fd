#include "ChatExchange.h"

#include "KIVOClient.h"
#include "Log.h"
#include "TierKeeper.h"

namespace {
const QString chatTier = QStringLiteral("balanced");
} // namespace

ChatExchange::ChatExchange(KIVOClient &client, TierKeeper *keeper, QObject *parent)
    : QObject(parent), m_client(client), m_keeper(keeper) {}

void ChatExchange::stop() {
    m_stopped = true;
    // An aborted request resumes its waiting step at once; a revert that step starts is a new request and goes on.
    if (m_beforeRevert)
        m_client.abortRequests();
}

QCoro::Task<Result<QString>> ChatExchange::run(QString serverURL, QString apiKey, QString message) {
    m_beforeRevert = true;
    kivoLog(QStringLiteral("=== Starting JIT tier switch ==="));
    std::optional<QString> originalTier;
    if (const auto tier = co_await m_client.getTier(serverURL, apiKey)) {
        originalTier = *tier;
        kivoLog(QStringLiteral("Original tier saved: ") + *tier);
    } else {
        kivoLog(QStringLiteral("Failed to get original tier: ") + tier.error().diagnostic());
    }

    // Whether the switch worked does not matter: the chat goes out either way. A stopped exchange
    // switches nothing more and sends no chat; it only puts the tier back. A switch that was never sent, or
    // that the service answered with a refusal, left the account on its tier: nothing is left to restore.
    bool switched = false;
    if (!m_stopped) {
        // Kept before the switch goes out: the process may end while it is under way.
        if (originalTier && m_keeper)
            m_keeper->remember(*originalTier);
        const Result<void> switching = co_await m_client.setTier(serverURL, apiKey, chatTier);
        switched = switching || !switching.error().kivoError();
    }
    if (originalTier && !switched && m_keeper)
        m_keeper->withdraw(*originalTier);

    Result<ChatResponse> chat =
        std::unexpected(TransportError{QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")});
    if (!m_stopped)
        chat = co_await m_client.postChat(serverURL, apiKey, message);
    m_beforeRevert = false;

    kivoLog(chat ? QStringLiteral("Chat complete, reverting tier...")
                 : QStringLiteral("Chat failed, reverting tier..."));
    if (originalTier)
        co_await revert(serverURL, apiKey, *originalTier, !chat, switched);
    else if (chat)
        kivoLog(QStringLiteral("No original tier to revert to (was nil)"));
    kivoLog(chat ? QStringLiteral("=== JIT tier switch complete ===")
                 : QStringLiteral("=== JIT tier switch complete (with error) ==="));
    if (!chat)
        co_return std::unexpected(chat.error());
    // The envelope is judged only after the tier is back.
    co_return KIVOClient::extractReply(*chat);
}

QCoro::Task<> ChatExchange::revert(QString serverURL, QString apiKey, QString tier, bool afterChatError,
                                   bool switched) {
    const QString after = afterChatError ? QStringLiteral(" (after chat error)") : QString();
    if (!afterChatError)
        kivoLog(QStringLiteral("Reverting to original tier: ") + tier);
    const Result<void> reverted = co_await m_client.setTier(serverURL, apiKey, tier);
    if (reverted) {
        kivoLog(QStringLiteral("Revert successful") + after);
        if (m_keeper)
            m_keeper->forget(tier);
        co_return;
    }
    kivoLog(QStringLiteral("Revert FAILED") + after + QStringLiteral(": ") + reverted.error().diagnostic());
    if (switched)
        m_revertError = reverted.error();
}
