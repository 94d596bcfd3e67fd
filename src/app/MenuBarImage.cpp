#include "MenuBarImage.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The pixel ratios the icon is prepared for; the tray picks the nearest.
constexpr qreal ratios[] = {1.0, 1.5, 2.0, 3.0};

QPixmap tinted(const QImage &shape, const QColor &colour, qreal ratio) {
    QImage image = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QImage renderSvg(QSvgRenderer &svg, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&painter);
    return image;
}

// logical: the icon's size in points; empty for the drawing's own size.
QIcon fromSvg(const QString &path, QSize logical, const QColor &colour) {
    if (!QFile::exists(path))
        return {};
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    if (logical.isEmpty())
        logical = svg.defaultSize();
    QIcon icon;
    for (const qreal ratio : ratios)
        icon.addPixmap(tinted(renderSvg(svg, (QSizeF(logical) * ratio).toSize()), colour, ratio));
    return icon;
}

QIcon fromBitmap(const QString &path, const QColor &colour) {
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path);
    const QImage source = reader.read();
    if (source.isNull())
        return {};
    QIcon icon;
    for (const qreal ratio : ratios) {
        const int pixels = qRound(MenuBarImage::side * ratio);
        const QImage scaled = source.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        icon.addPixmap(tinted(scaled, colour, ratio));
    }
    return icon;
}

} // namespace

QIcon MenuBarImage::load(const QString &folder, const QColor &colour) {
    QIcon icon = fromSvg(folder + QStringLiteral("/MenuBarIcon.svg"), QSize(side, side), colour);
    if (icon.isNull())
        icon = fromBitmap(folder + QStringLiteral("/bot.png"), colour);
    if (icon.isNull())
        icon = fromSvg(folder + QStringLiteral("/face.smiling.svg"), QSize(), colour);
    if (!icon.isNull())
        icon.setIsMask(true);
    return icon;
}
