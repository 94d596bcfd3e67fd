/*
 * Renders one tinted image for the tray in two forms: an icon with a pixmap per pixel ratio, and
 * bare pixel squares of given sides. Both start from firstSource, whose result draws at whatever
 * pixel size is asked, so drawings and bitmaps are handled alike from there on. Without a source
 * both results are empty.
 */
#include "MenuBarImage.h"

#include "IconTint.h"
#include "VectorDrawing.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <optional>

namespace {

// The pixel ratios the icon is prepared for; the tray picks the nearest.
constexpr qreal ratios[] = {1.0, 1.25, 1.5, 2.0, 3.0};

// Draws the source tinted at a size in pixels.
using Draw = std::function<QImage(QSize pixels)>;

struct Source {
    Draw draw;
    // The size in points the XEmbed icon takes.
    QSize logical;
};

std::optional<Source> drawingSource(const QString &path, QSize logical, const QColor &colour) {
    const VectorDrawing drawing = VectorDrawing::load(path);
    if (drawing.isNull())
        return std::nullopt;
    // An empty size asks for the drawing's own, rounded to whole points.
    if (logical.isEmpty())
        logical = drawing.size().toSize();
    // The drawing is captured by value, as the function outlives this call.
    return Source{[drawing, colour](QSize pixels) { return IconTint::render(drawing, pixels, colour); }, logical};
}

std::optional<Source> bitmapSource(const QString &path, const QColor &colour) {
    if (!QFile::exists(path))
        return std::nullopt;
    QImageReader reader(path);
    const QImage image = reader.read();
    // A file that exists but does not decode counts as absent, so the next source gets its turn.
    if (image.isNull())
        return std::nullopt;
    // Scaling keeps the proportions: a 36 × 18 image asked for 18 × 18 comes out as 18 × 9.
    return Source{[image, colour](QSize pixels) {
                      return IconTint::tinted(image.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                              colour);
                  },
                  QSize(MenuBarImage::side, MenuBarImage::side)};
}

std::optional<Source> firstSource(const QString &folder, const QColor &colour) {
    const QSize side(MenuBarImage::side, MenuBarImage::side);
    if (auto source = drawingSource(folder + QStringLiteral("/MenuBarIcon.drawing"), side, colour))
        return source;
    if (auto source = bitmapSource(folder + QStringLiteral("/bot.png"), colour))
        return source;
    return drawingSource(folder + QStringLiteral("/face.smiling.drawing"), QSize(), colour);
}

} // namespace

QIcon MenuBarImage::load(const QString &folder, const QColor &colour) {
    const std::optional<Source> source = firstSource(folder, colour);
    if (!source)
        return {};
    QIcon icon;
    for (const qreal ratio : ratios) {
        // Sizes round to whole pixels: 18 points at ratio 1.25 are 22.5, so 23.
        QPixmap pixmap = QPixmap::fromImage(source->draw((QSizeF(source->logical) * ratio).toSize()));
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    icon.setIsMask(true);
    return icon;
}

QList<QImage> MenuBarImage::images(const QString &folder, const QColor &colour, const QList<int> &sides) {
    const std::optional<Source> source = firstSource(folder, colour);
    QList<QImage> images;
    if (!source)
        return images;
    for (const int pixels : sides) {
        // A drawing that is not square sits centred in the square.
        const QImage drawn = source->draw(QSize(pixels, pixels));
        QImage square(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so whatever the drawing leaves uncovered must be
        // cleared.
        square.fill(Qt::transparent);
        // The temporary painter ends with this statement, before the square is copied into the
        // list.
        QPainter(&square).drawImage((pixels - drawn.width()) / 2, (pixels - drawn.height()) / 2, drawn);
        images.append(square);
    }
    return images;
}
