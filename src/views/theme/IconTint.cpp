#include "IconTint.h"

#include <QPainter>
#include <QSvgRenderer>

QImage IconTint::tinted(const QImage &shape, const QColor &colour) {
    QImage image = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

QImage IconTint::render(QSvgRenderer &svg, QSize pixels, const QColor &colour) {
    if (!svg.isValid() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&painter);
    painter.end();
    return tinted(image, colour);
}
