#pragma once

#include <QString>

// Posts a desktop notification at once with the default sound. Fire and forget: never blocks,
// never reports back. The platform library implements it.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void notify(const QString &identifier, const QString &title, const QString &body) = 0;
};
