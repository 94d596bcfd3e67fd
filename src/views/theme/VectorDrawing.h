#pragma once

#include <QImage>
#include <QPicture>
#include <QSize>
#include <QSizeF>
#include <QString>

// A vector drawing: the paint commands of an SVG file, recorded when the app is built (its strokes
// as the outlines they cover), with the SVG's own size. It is replayed at any size as sharply as
// the SVG would be drawn, so the app draws its symbols and tray icon without an SVG renderer.
class VectorDrawing {
public:
    // A null drawing when the file is missing or is not a drawing.
    static VectorDrawing load(const QString &path);
    // Writes picture, drawn in the rectangle (0, 0, size), as a drawing file; false on failure.
    static bool save(const QString &path, const QPicture &picture, QSizeF size);

    bool isNull() const { return m_size.isEmpty(); }
    // The size it was drawn at, in points.
    QSizeF size() const { return m_size; }
    // Drawn into an image of pixels, fitted with its aspect kept and centred; a null image for a
    // null drawing or an empty size.
    QImage render(QSize pixels) const;

private:
    QPicture m_picture;
    QSizeF m_size;
};
