#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The stored key codes (key positions named after the US layout: 0 = A, 46 = M, 49 = Space, 96 = F5)
// mapped to what Linux desktops speak: X keysyms, their names, and Qt keys. One table serves the X11
// grab, the portal's trigger text and the recorder, so a recorded key is the key that gets grabbed.
// Modifier and lock keys are not in it: they cannot be the key of a shortcut.
namespace KeyCodeTable {

// The keysym the key gives without modifiers; what the X11 backend grabs.
std::optional<quint32> keysym(quint32 keyCode);
// The keysym's name as XKB spells it ("m", "space", "F5"), for the portal's trigger text.
std::optional<QString> keysymName(quint32 keyCode);
// The name in the shortcut's display text: "A" to "Z" and "Space"; no other key has one.
std::optional<QString> displayName(quint32 keyCode);

// The key that produces keysym, with or without Shift (on the keypad: with NumLock on or off),
// so "M" and "m", "!" and "1" give the same key code.
std::optional<quint32> keyCodeForKeysym(quint32 keysym);
// The same for a Qt key; keypad tells the keypad's keys apart from their twins on the main block.
std::optional<quint32> keyCodeForQtKey(int qtKey, bool keypad);

} // namespace KeyCodeTable
