/*
 * Recolours an image by painting over it in a mode that keeps only its alpha.
 */
#include "IconTint.h"

#include "VectorDrawing.h"

#include <QPainter>

QImage IconTint::tinted(const QImage &shape, const QColor &colour) {
    QImage image = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn multiplies the fill by the alpha already there: an opaque colour on a half-covered
    // edge pixel ends up half transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

QImage IconTint::render(const VectorDrawing &drawing, QSize pixels, const QColor &colour) {
    const QImage shape = drawing.render(pixels);
    return shape.isNull() ? shape : tinted(shape, colour);
}
