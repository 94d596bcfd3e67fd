#include "HotkeyCapturingView.h"

#include "KeyCodeTable.h"
#include "ModifierTable.h"

#include <QKeyEvent>

HotkeyCapturingView::HotkeyCapturingView(QQuickItem *parent) : QQuickItem(parent) {
    setActiveFocusOnTab(false);
}

void HotkeyCapturingView::setIsCapturing(bool capturing) {
    if (m_isCapturing == capturing)
        return;
    m_isCapturing = capturing;
    takeFocusIfCapturing();
    Q_EMIT isCapturingChanged();
}

void HotkeyCapturingView::itemChange(ItemChange change, const ItemChangeData &value) {
    QQuickItem::itemChange(change, value);
    // Capturing may have been switched on before the item was put into a window.
    if (change == ItemSceneChange)
        takeFocusIfCapturing();
}

void HotkeyCapturingView::takeFocusIfCapturing() {
    if (m_isCapturing && window())
        forceActiveFocus(Qt::OtherFocusReason);
}

std::optional<std::pair<quint32, quint32>> HotkeyCapturingView::shortcutFor(const QKeyEvent &event) {
    // Caps Lock, the keypad flag and AltGr (group switch) are not part of a shortcut.
    const Qt::KeyboardModifiers held = event.modifiers();
    const quint32 mask = ModifierTable::maskFor(held);
    if (mask == 0)
        return std::nullopt;

    // The keysym (X11, Wayland) names the key as the layout has it, which is what the grab will look for;
    // synthetic and offscreen events carry only the Qt key.
    std::optional<quint32> keyCode = KeyCodeTable::keyCodeForKeysym(event.nativeVirtualKey());
    if (!keyCode)
        keyCode = KeyCodeTable::keyCodeForQtKey(event.key(), held.testFlag(Qt::KeypadModifier));
    if (!keyCode)
        return std::nullopt;
    return std::pair{*keyCode, mask};
}

void HotkeyCapturingView::keyPressEvent(QKeyEvent *event) {
    if (!m_isCapturing) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    // Every press is consumed while capturing, also those that record nothing, so that a lone
    // Space or Return does not press the recorder's button again.
    event->accept();
    if (const auto shortcut = shortcutFor(*event))
        Q_EMIT keyCaptured(shortcut->first, shortcut->second);
}
