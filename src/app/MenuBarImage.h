#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// The tray icon's image, from the first source that exists under a resource folder:
// "MenuBarIcon.drawing" at 18 × 18, else "bot.png" at 18 × 18, else "face.smiling.drawing" at its
// own size (drawings are made from SVG files when the app is built; see VectorDrawing). Like a menu bar's template
// images, only the image's shape counts: it is drawn in one colour, so it suits light and dark panels.
class MenuBarImage {
public:
    MenuBarImage() = delete;

    static constexpr int side = 18;

    // A null icon when none of the three exists.
    static QIcon load(const QString &folder, const QColor &colour);
    // The same image as squares of the given sides in pixels, for tray hosts that take pixels;
    // empty when none of the three exists.
    static QList<QImage> images(const QString &folder, const QColor &colour, const QList<int> &sides);
};
