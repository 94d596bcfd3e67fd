// Records an SVG file's drawing as a VectorDrawing file, when the app is built, so that the app
// itself never loads an SVG renderer, with its strokes as filled outlines, so that it never runs the
// stroker either. Usage: kivo-svg-drawing IN.svg OUT.drawing
#include "OutlineRecorder.h"
#include "VectorDrawing.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Text would need the font database, and its glyphs would depend on the fonts of the machine
// that builds the app: icons draw their letters as paths.
bool hasText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && (xml.name() == u"text" || xml.name() == u"textArea"))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kivo-svg-drawing IN.svg OUT.drawing\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (hasText(in)) {
        std::fprintf(stderr, "kivo-svg-drawing: %s: cannot record text\n", argv[1]);
        return 1;
    }
    QSvgRenderer svg(in);
    if (!svg.isValid()) {
        std::fprintf(stderr, "kivo-svg-drawing: %s is not a valid SVG file\n", argv[1]);
        return 1;
    }
    const QSizeF size = svg.defaultSize();
    OutlineRecorder recorder(size.toSize());
    QPainter painter(&recorder);
    svg.render(&painter, QRectF(QPointF(), size));
    painter.end();
    if (!recorder.error().isEmpty()) {
        std::fprintf(stderr, "kivo-svg-drawing: %s: %s\n", argv[1], qPrintable(recorder.error()));
        return 1;
    }
    if (!VectorDrawing::save(out, recorder.picture(), size)) {
        std::fprintf(stderr, "kivo-svg-drawing: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
