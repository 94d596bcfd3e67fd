/*
 * Paints a named symbol from a cached, already tinted image. Changing the name, colour or item
 * size empties the cache, and the next paint loads the drawing, renders it at device pixels and
 * keeps the result.
 */
#include "SymbolImage.h"

#include "IconTint.h"
#include "VectorDrawing.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

SymbolImage::SymbolImage(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(16, 16);
    // The cached image is sized for the item; drop it when either changes.
    connect(this, &QQuickItem::widthChanged, this, [this] { m_cache = {}; });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_cache = {}; });
}

void SymbolImage::setName(const QString &name) {
    if (m_name == name)
        return;
    m_name = name;
    m_cache = {};
    update();
    Q_EMIT nameChanged();
}

void SymbolImage::setColor(const QColor &color) {
    if (m_color == color)
        return;
    m_color = color;
    m_cache = {};
    update();
    Q_EMIT colorChanged();
}

QImage SymbolImage::render(const QString &name, const QColor &color, QSize pixelSize) {
    return IconTint::render(VectorDrawing::load(QStringLiteral(":/icons/%1.drawing").arg(name)), pixelSize, color);
}

void SymbolImage::paint(QPainter *painter) {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that the image is never smaller than the area it covers: 15 units at a ratio
    // of 1.5 are 22.5 pixels, rendered as 23.
    const QSize pixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    // Catches a move to a screen with another ratio, which empties no cache by itself. An unknown
    // symbol leaves a null image, so each paint tries it again.
    if (m_cache.size() != pixels || m_cache.devicePixelRatio() != ratio) {
        m_cache = render(m_name, m_color, pixels);
        m_cache.setDevicePixelRatio(ratio);
    }
    if (!m_cache.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), m_cache);
}
