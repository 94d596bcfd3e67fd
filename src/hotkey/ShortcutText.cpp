/*
 * Writes a stored shortcut out as signs for people or as trigger text for the portal. Both
 * functions walk the same modifier table, in opposite directions, and put the key last.
 */
#include "ShortcutText.h"

#include "KeyCodeTable.h"
#include "ModifierTable.h"

#include <QStringList>

#include <ranges>

namespace ShortcutText {

QString display(quint32 keyCode, quint32 modifiers) {
    QString text;
    for (const ModifierTable::Modifier &modifier : ModifierTable::modifiers) {
        if (modifiers & modifier.mask)
            text += QChar(modifier.sign);
    }
    if (const std::optional<QString> name = KeyCodeTable::displayName(keyCode))
        text += *name;
    return text;
}

std::optional<QString> portalTrigger(quint32 keyCode, quint32 modifiers) {
    const auto key = KeyCodeTable::keysymName(keyCode);
    // Looked up before anything is built, so an unknown key code gives no trigger rather than
    // modifiers with no key after them.
    if (!key)
        return std::nullopt;
    // Control first, Super last, the way the desktops' own settings write triggers.
    QStringList parts;
    for (const ModifierTable::Modifier &modifier : std::views::reverse(ModifierTable::modifiers)) {
        if (modifiers & modifier.mask)
            parts << QString::fromLatin1(modifier.portalName);
    }
    parts << *key;
    return parts.join(u'+');
}

} // namespace ShortcutText
