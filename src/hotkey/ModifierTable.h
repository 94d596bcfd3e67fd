#pragma once

#include <Qt>
#include <QtGlobal>

#include <array>

// The shortcut's modifiers: the bits stored in the settings (produced by the recorder, decoded for
// display) and what each one is called by the portal and Qt. The X11 backend keeps X's bits.
namespace ModifierTable {

inline constexpr quint32 cmdKey = 256;
inline constexpr quint32 shiftKey = 512;
inline constexpr quint32 optionKey = 2048;
inline constexpr quint32 controlKey = 4096;

struct Modifier {
    quint32 mask;
    // Shown in the shortcut's display text.
    char16_t sign;
    // The modifier's name in the portal's trigger text.
    const char *portalName;
    Qt::KeyboardModifier qtModifier;
};

// In display order: ⌘⇧⌥⌃.
inline constexpr std::array<Modifier, 4> modifiers{{
    {cmdKey, u'\u2318', "LOGO", Qt::MetaModifier},
    {shiftKey, u'\u21E7', "SHIFT", Qt::ShiftModifier},
    {optionKey, u'\u2325', "ALT", Qt::AltModifier},
    {controlKey, u'\u2303', "CTRL", Qt::ControlModifier},
}};

// The stored mask for the modifiers Qt reports held; Caps Lock, the keypad flag and AltGr are not among them.
constexpr quint32 maskFor(Qt::KeyboardModifiers held) {
    quint32 mask = 0;
    for (const Modifier &modifier : modifiers) {
        if (held.testFlag(modifier.qtModifier))
            mask |= modifier.mask;
    }
    return mask;
}

} // namespace ModifierTable
