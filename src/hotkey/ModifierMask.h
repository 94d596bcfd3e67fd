#pragma once

#include <QtGlobal>

// The shortcut's modifier bits as stored in the settings, produced by the recorder and decoded for display.
namespace ModifierMask {
inline constexpr quint32 cmdKey = 256;
inline constexpr quint32 shiftKey = 512;
inline constexpr quint32 optionKey = 2048;
inline constexpr quint32 controlKey = 4096;
} // namespace ModifierMask
