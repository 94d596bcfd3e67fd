#pragma once

#include <QString>

// Keeps the tier a chat exchange switched the account away from until it is back on the account, beyond
// the process if need be: a process ended during the exchange finds it at the next start.
class TierKeeper {
public:
    virtual ~TierKeeper() = default;

    // The switch away from tier goes out now and may take effect.
    virtual void remember(const QString &tier) = 0;
    // The switch was not made after all (never sent, or refused): the account stayed on tier.
    virtual void withdraw(const QString &tier) = 0;
    // tier is back on the account.
    virtual void forget(const QString &tier) = 0;
};
