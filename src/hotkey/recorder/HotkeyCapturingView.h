#pragma once

#include <QQuickItem>
#include <QtGlobal>

#include <optional>
#include <utility>

class QKeyEvent;

// Invisible item that records the next shortcut pressed while isCapturing is on. It takes the keyboard
// focus when capturing starts; when capturing stops it keeps the focus but lets presses pass through.
class HotkeyCapturingView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    /// While on, presses are turned into shortcuts instead of reaching other items.
    Q_PROPERTY(bool isCapturing READ isCapturing WRITE setIsCapturing NOTIFY isCapturingChanged)

public:
    explicit HotkeyCapturingView(QQuickItem *parent = nullptr);

    bool isCapturing() const { return m_isCapturing; }
    void setIsCapturing(bool capturing);

    // The stored key code and modifier mask for a press; none when no modifier is held or the key
    // cannot be the key of a shortcut (a modifier itself, a key outside the table).
    static std::optional<std::pair<quint32, quint32>> shortcutFor(const QKeyEvent &event);

Q_SIGNALS:
    void isCapturingChanged();
    // A shortcut was pressed while capturing: key code and modifier mask in the stored encoding.
    void keyCaptured(quint32 keyCode, quint32 modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void takeFocusIfCapturing();

    bool m_isCapturing = false;
};
