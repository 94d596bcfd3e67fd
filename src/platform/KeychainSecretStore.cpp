/*
 * Each read or write runs one qtkeychain job, suspends its coroutine until the job has finished
 * and turns the job's error code into the returned expected.
 */
#include "KeychainSecretStore.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// The job is ours until the coroutine ends, so its result can be read after the queued resumption.
template <typename Job> std::unique_ptr<Job> makeJob(const QString &service, const QString &name) {
    auto job = std::make_unique<Job>(service);
    // With auto-delete left on, the job would delete itself after finishing and the unique_ptr
    // would delete it again.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : m_service(std::move(service)) {}

QCoro::Task<std::expected<std::optional<QString>, QString>> KeychainSecretStore::read(QString name) {
    const auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, name);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return job->textData();
    // A missing entry is a successful read with no value, so callers can tell it from a keychain
    // that failed.
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    default:
        co_return std::unexpected(job->errorString());
    }
}

QCoro::Task<std::expected<void, QString>> KeychainSecretStore::write(QString name, QString text) {
    const auto job = makeJob<QKeychain::WritePasswordJob>(m_service, name);
    job->setTextData(text);
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() != QKeychain::NoError)
        co_return std::unexpected(job->errorString());
    co_return {};
}
