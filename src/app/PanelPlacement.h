#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the panel goes: hanging under its anchor (the tray icon, or the click point when the tray
// host does not say where the icon is), centred on it, and kept inside the screen's free area.
class PanelPlacement {
public:
    PanelPlacement() = delete;

    // Space between the anchor and the panel.
    static constexpr int gap = 4;

    // The panel's size: the chosen one, made smaller where the screen's free area cannot hold it, so that its input
    // never lies off the screen.
    static QSize size(const QSize &chosen, const QRect &available);

    // The panel's top-left corner. Below the anchor when it fits there, else above it; then moved
    // as little as needed to lie within available (its top-left corner wins when it cannot fit).
    static QPoint topLeft(const QRect &anchor, const QSize &size, const QRect &available);

    // What the panel hangs under: the icon where the tray says where it is; else the point a
    // StatusNotifierItem host activated the item at, when that point lies on one of the screens and
    // is not a position within the icon (a few pixels from the origin, far from the pointer); else
    // the pointer, which just clicked the icon or stands where the user works. Nothing where the
    // windowing system places windows itself (Wayland).
    static std::optional<QRect> anchor(const QRect &icon, const QPoint &activatePoint, const QPoint &pointer,
                                       const QList<QRect> &screens, bool clientPlacement);

    // A screen in the application's coordinates and the device pixels per coordinate on it.
    struct Screen {
        QRect geometry;
        qreal pixelRatio = 1.0;
    };

    // A point in the windowing system's device pixels (as StatusNotifierItem hosts on X11 give it)
    // in the application's coordinates. A scaled screen keeps its top-left corner and shrinks from
    // there, so the point belongs to the screen whose device-pixel area holds it; a point on no
    // screen is left as it is.
    static QPoint fromDevicePixels(const QPoint &point, const QList<Screen> &screens);

    // Points this close to the origin, with the pointer elsewhere, are taken as positions within
    // the icon (some hosts send those).
    static constexpr int iconSpan = 64;
};
