/*
 * Records painting as a picture made of fills alone. A QPainter opened on the device draws through
 * the engine, which runs a second painter on its own QPicture between begin() and end(). State
 * changes pass on to that painter, except pen and brush, which the engine keeps so that draw() can
 * turn each shape into fillPath() calls. A refusal does not stop the painting, so check error()
 * once the outer painter has ended and before using the picture.
 */
#include "OutlineRecorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

// A stroke's outline keeps curves; this flattening tolerance (in the drawing's units) keeps them
// true up to eight times the drawing's own size.
constexpr qreal curveThreshold = 0.25 / 8;

} // namespace

class OutlineEngine : public QPaintEngine {
public:
    OutlineEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    const QPicture &picture() const { return m_picture; }
    QString error() const { return m_error; }

    bool begin(QPaintDevice *) override { return m_painter.begin(&m_picture); }
    bool end() override { return m_painter.end(); }
    Type type() const override { return QPaintEngine::User; }

    // Only the members flagged dirty are read; the rest keep the values from earlier calls.
    void updateState(const QPaintEngineState &state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyBrushOrigin)
            m_painter.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyTransform)
            m_painter.setTransform(state.transform());
        if (dirty & DirtyOpacity)
            m_painter.setOpacity(state.opacity());
        if (dirty & DirtyHints)
            m_painter.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_painter.setCompositionMode(state.compositionMode());
        // Switching a clip off sets a dirty flag as well, so only an enabled clip is refused.
        if ((dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) && state.isClipEnabled())
            refuse(QStringLiteral("a clip"));
    }

    void drawPath(const QPainterPath &path) override { draw(path, m_brush); }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override {
        if (count < 1)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // A polyline stays open and has no inside, so the current brush must not fill it.
            draw(path, Qt::NoBrush);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        draw(path, m_brush);
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { refuse(QStringLiteral("an image")); }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {
        refuse(QStringLiteral("an image"));
    }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {
        refuse(QStringLiteral("an image"));
    }

private:
    void draw(const QPainterPath &path, const QBrush &fill) {
        // The fill goes first, so that the stroke covers its edge as in ordinary painting.
        if (fill.style() != Qt::NoBrush)
            m_painter.fillPath(path, fill);
        if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush)
            return;
        if (m_pen.isCosmetic()) {
            // Its width is in device pixels, which are not known until the drawing is replayed.
            refuse(QStringLiteral("a stroke that does not scale"));
            return;
        }
        QPainterPathStroker stroker(m_pen);
        stroker.setCurveThreshold(curveThreshold);
        // The outline is in the shape's own coordinates, and the recording painter's transform
        // scales it like any fill. A flat-capped line of width 2 from (2,12) to (22,12) becomes
        // the rectangle from (2,11) to (22,13).
        m_painter.fillPath(stroker.createStroke(path), m_pen.brush());
    }

    // Keeps the first refusal; later ones leave the message as it is.
    void refuse(const QString &what) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("cannot record %1").arg(what);
    }

    QPicture m_picture;
    QPainter m_painter;
    QPen m_pen;
    QBrush m_brush;
    QString m_error;
};

OutlineRecorder::OutlineRecorder(QSize size) : m_size(size), m_engine(std::make_unique<OutlineEngine>()) {}

OutlineRecorder::~OutlineRecorder() = default;

QPaintEngine *OutlineRecorder::paintEngine() const {
    return m_engine.get();
}

const QPicture &OutlineRecorder::picture() const {
    return m_engine->picture();
}

QString OutlineRecorder::error() const {
    return m_engine->error();
}

// Reports a 96 dpi screen with a pixel ratio of 1, whatever machine records. The millimetre sizes
// follow from that: 24 pixels are 24 * 25.4 / 96 = 6.35, rounded to 6.
int OutlineRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / 96);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmNumColors:
        return 16777216;
    case PdmDepth:
        return 24;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio multiplied by its fixed scale, so a ratio of 1 is the scale
        // itself.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
