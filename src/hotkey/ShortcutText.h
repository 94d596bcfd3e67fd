#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A stored shortcut (key code and modifier mask) written out, from the modifier and key tables.
namespace ShortcutText {

// Signs in the fixed order ⌘⇧⌥⌃, then the key's display name: "⌘⇧M", "⌥⌃Space"; a key without a
// display name adds nothing ("⌘" for ⌘F5).
QString display(quint32 keyCode, quint32 modifiers);

// The portal's trigger text, e.g. "SHIFT+LOGO+m" for ⌘⇧M; none for a key code outside the table.
std::optional<QString> portalTrigger(quint32 keyCode, quint32 modifiers);

} // namespace ShortcutText
