#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the panel goes: hanging under its anchor (the tray icon, or the click point when the tray
// host does not say where the icon is), centred on it, and kept inside the screen's free area.
class PanelPlacement {
public:
    PanelPlacement() = delete;

    // Space between the anchor and the panel.
    static constexpr int gap = 4;

    // The panel's top-left corner. Below the anchor when it fits there, else above it; then moved
    // as little as needed to lie within available (its top-left corner wins when it cannot fit).
    static QPoint topLeft(const QRect &anchor, const QSize &size, const QRect &available);
};
