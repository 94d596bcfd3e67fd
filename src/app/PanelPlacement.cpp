#include "PanelPlacement.h"

#include <algorithm>

QPoint PanelPlacement::topLeft(const QRect &anchor, const QSize &size, const QRect &available) {
    int x = anchor.center().x() - size.width() / 2;
    int y = anchor.bottom() + 1 + gap;
    // A tray at the bottom of the screen: open upwards rather than over the icon.
    const int above = anchor.top() - gap - size.height();
    if (y + size.height() > available.bottom() + 1 && above >= available.top())
        y = above;
    x = std::max(std::min(x, available.right() + 1 - size.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - size.height()), available.top());
    return {x, y};
}
