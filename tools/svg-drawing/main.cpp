// Records an SVG file's drawing as a VectorDrawing file, when the app is built, so that the app
// itself never loads an SVG renderer. Usage: kivo-svg-drawing IN.svg OUT.drawing
#include "VectorDrawing.h"

#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivo-svg-drawing IN.svg OUT.drawing\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer svg(in);
    if (!svg.isValid()) {
        std::fprintf(stderr, "kivo-svg-drawing: %s is not a valid SVG file\n", argv[1]);
        return 1;
    }
    const QSizeF size = svg.defaultSize();
    QPicture picture;
    QPainter painter(&picture);
    svg.render(&painter, QRectF(QPointF(), size));
    painter.end();
    if (!VectorDrawing::save(out, picture, size)) {
        std::fprintf(stderr, "kivo-svg-drawing: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
