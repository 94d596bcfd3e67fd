#pragma once

#include <Qt>
#include <QtGlobal>

#include <xcb/xproto.h>

#include <array>

// The shortcut's modifiers: the bits stored in the settings (produced by the recorder, decoded for
// display) and what each one is called by the desktops we bind it on. Every mapping of a modifier
// reads this table.
namespace ModifierTable {

inline constexpr quint32 cmdKey = 256;
inline constexpr quint32 shiftKey = 512;
inline constexpr quint32 optionKey = 2048;
inline constexpr quint32 controlKey = 4096;

struct Modifier {
    quint32 mask;
    // Shown in the shortcut's display text.
    char16_t sign;
    // ⌘ is the Super key, which X puts on Mod4; ⌥ is Alt, on Mod1.
    uint16_t xMask;
    // The modifier's name in the portal's trigger text.
    const char *portalName;
    Qt::KeyboardModifier qtModifier;
};

// In display order: ⌘⇧⌥⌃.
inline constexpr std::array<Modifier, 4> modifiers{{
    {cmdKey, u'\u2318', XCB_MOD_MASK_4, "LOGO", Qt::MetaModifier},
    {shiftKey, u'\u21E7', XCB_MOD_MASK_SHIFT, "SHIFT", Qt::ShiftModifier},
    {optionKey, u'\u2325', XCB_MOD_MASK_1, "ALT", Qt::AltModifier},
    {controlKey, u'\u2303', XCB_MOD_MASK_CONTROL, "CTRL", Qt::ControlModifier},
}};

// The X modifier mask for a stored mask; bits of no modifier are dropped.
constexpr uint16_t xMask(quint32 mask) {
    uint16_t x = 0;
    for (const Modifier &modifier : modifiers) {
        if (mask & modifier.mask)
            x |= modifier.xMask;
    }
    return x;
}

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
