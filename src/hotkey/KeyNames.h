#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Display names of the shortcut's key: the 26 letters and the space bar, by stored key code.
namespace KeyNames {
std::optional<QString> name(quint32 keyCode);
}
