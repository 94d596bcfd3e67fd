/*
 * Computes the panel's geometry from plain rectangles and points, without touching a window: what
 * it hangs under, how large it is and where its corner goes.
 */
#include "PanelPlacement.h"

#include <algorithm>
#include <cmath>

QSize PanelPlacement::size(const QSize &chosen, const QRect &available) {
    return chosen.boundedTo(available.size());
}

QPoint PanelPlacement::topLeft(const QRect &anchor, const QSize &size, const QRect &available) {
    int x = anchor.center().x() - size.width() / 2;
    // QRect::bottom() is the last row inside, hence the 1: an anchor with rows 0 to 23 puts the
    // panel at 28.
    int y = anchor.bottom() + 1 + gap;
    // A tray at the bottom of the screen: open upwards rather than over the icon.
    const int above = anchor.top() - gap - size.height();
    // With rows 0 to 1079 free, an anchor at 1050 and a height of 600, the panel opens at 446.
    if (y + size.height() > available.bottom() + 1 && above >= available.top())
        y = above;
    // The left and top limits are applied last, so they win when the panel is larger than the
    // area.
    x = std::max(std::min(x, available.right() + 1 - size.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - size.height()), available.top());
    return {x, y};
}

std::optional<QRect> PanelPlacement::anchor(const QRect &icon, const QPoint &activatePoint, const QPoint &pointer,
                                            const QList<QRect> &screens, bool clientPlacement) {
    if (!clientPlacement)
        return std::nullopt;
    if (icon.isValid() && !icon.isEmpty())
        return icon;
    const bool onScreen = std::any_of(screens.begin(), screens.end(),
                                      [&](const QRect &screen) { return screen.contains(activatePoint); });
    const bool withinIcon = activatePoint.x() < iconSpan && activatePoint.y() < iconSpan &&
                            (pointer - activatePoint).manhattanLength() > iconSpan;
    if (!activatePoint.isNull() && onScreen && !withinIcon)
        return QRect(activatePoint, QSize(1, 1));
    return QRect(pointer, QSize(1, 1));
}

QPoint PanelPlacement::fromDevicePixels(const QPoint &point, const QList<Screen> &screens) {
    for (const Screen &screen : screens) {
        const QPoint origin = screen.geometry.topLeft();
        const QRect pixels(origin, (QSizeF(screen.geometry.size()) * screen.pixelRatio).toSize());
        if (!pixels.contains(point))
            continue;
        // On a screen at (1920, 0) with ratio 2, the point (2021, 51) is offset by (50.5, 25.5)
        // and becomes (1970, 25).
        const QPointF offset = QPointF(point - origin) / screen.pixelRatio;
        return origin + QPoint(int(std::floor(offset.x())), int(std::floor(offset.y())));
    }
    return point;
}
