#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class VectorDrawing;

// Monochrome icons drawn in one colour: only their shape (coverage) counts, as with a menu bar's
// template images. Done on the CPU, so it works with the software renderer.
class IconTint {
public:
    IconTint() = delete;

    // shape with every pixel's colour replaced by colour, its alpha scaled by the pixel's own.
    static QImage tinted(const QImage &shape, const QColor &colour);
    // The drawing fitted into pixels (its aspect kept), then tinted; a null image for an invalid
    // drawing or an empty size.
    static QImage render(const VectorDrawing &drawing, QSize pixels, const QColor &colour);
};
