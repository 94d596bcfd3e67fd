#pragma once

#include <QString>

#include <functional>

// Posts a desktop notification at once with the default sound. Fire and forget: never blocks, never
// reports a failure. Where the desktop reports clicks, a click on a posted notification reaches the
// activation handler. The platform library implements it.
class Notifier {
public:
    // Gets the token that lets the desktop give a window of ours the focus; empty when the desktop sent none.
    using ActivationHandler = std::function<void(const QString &activationToken)>;

    virtual ~Notifier() = default;
    virtual void notify(const QString &identifier, const QString &title, const QString &body) = 0;

    void setActivationHandler(ActivationHandler handler) { m_onActivated = std::move(handler); }

protected:
    void activated(const QString &activationToken) const {
        if (m_onActivated)
            m_onActivated(activationToken);
    }

private:
    ActivationHandler m_onActivated;
};
