#pragma once

#include "LocalizedText.h"

#include <expected>

// Starting the application when the user logs in. The platform library implements it.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    // Registers (true) or unregisters (false) the application; a failure carries a printable description.
    virtual std::expected<void, LocalizedText> setEnabled(bool enabled) = 0;
};
