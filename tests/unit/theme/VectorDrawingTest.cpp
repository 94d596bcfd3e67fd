#include "VectorDrawing.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shapes the shipped icons do not use, drawn the way the recorder must record them too.
const QList<std::pair<const char *, QByteArray>> shapeFixtures{
    {"dashed line", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'>"
                    "<path d='M2 12 L22 12' stroke='#000' stroke-width='2' stroke-dasharray='3 2'/></svg>"},
    {"polyline, square caps, miter joins",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><polyline points='3,3 12,20 21,3' fill='none' "
     "stroke='#000' stroke-width='2.5' stroke-linecap='square' stroke-linejoin='miter'/></svg>"},
    {"filled and stroked ellipse, half opaque",
     "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16' viewBox='0 0 24 16'><ellipse cx='12' cy='8' "
     "rx='9' ry='5' fill='#000' fill-opacity='0.5' stroke='#000' stroke-width='2'/></svg>"},
    {"even-odd polygon", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><polygon "
                         "points='12,1 15,22 2,8 22,8 9,22' fill-rule='evenodd' fill='#000'/></svg>"},
};

// What the recorder cannot record as fills, and says so.
const QList<std::pair<const char *, QByteArray>> refusedFixtures{
    {"text", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><text x='2' y='20'>Ab</text></svg>"},
    {"an image",
     "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='24' height='24'>"
     "<image width='4' height='4' xlink:href='data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAA"
     "AADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=='/></svg>"},
    {"a stroke that does not scale", "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><path "
                                     "d='M2 2 L20 20' stroke='#000' vector-effect='non-scaling-stroke'/></svg>"},
    {"not SVG", QByteArray("\x89PNG\r\n\x1a\n", 8)},
};

struct Recorded {
    int exitCode = -1; // -1 when it did not run to the end
    QString errors;
};

Recorded record(const QString &svg, const QString &drawing) {
    QProcess recorder;
    recorder.start(QStringLiteral(KIVO_SVG_DRAWING), {svg, drawing});
    if (!recorder.waitForFinished(30000) || recorder.exitStatus() != QProcess::NormalExit)
        return {};
    return {recorder.exitCode(), QString::fromLocal8Bit(recorder.readAllStandardError())};
}

QImage renderedByQtSvg(const QString &path, QSize pixels) {
    QSvgRenderer svg(path);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// How far two images' coverage differs: the most at one pixel, and the sum over all pixels as a
// share of the expected image's whole coverage.
struct CoverageDifference {
    int most = 0;
    double share = 0;
};

CoverageDifference coverageDifference(const QImage &expected, const QImage &actual) {
    CoverageDifference difference;
    qint64 sum = 0;
    qint64 coverage = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const int alpha = qAlpha(expected.pixel(x, y));
            const int delta = qAbs(alpha - qAlpha(actual.pixel(x, y)));
            difference.most = qMax(difference.most, delta);
            sum += delta;
            coverage += alpha;
        }
    }
    difference.share = coverage == 0 ? (sum == 0 ? 0 : 1) : double(sum) / double(coverage);
    return difference;
}

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class VectorDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_fixtures.isValid()); }

    // Every icon the app ships, and shapes it may use, recorded and replayed, covers the pixels Qt
    // Svg covers drawing the SVG file, strokes included (recorded as outlines): fitted with the
    // aspect kept and centred in rectangles that are not square too. Edge pixels may differ a
    // little, as the outline and the stroke are rasterised apart. The sizes are those of 2× and 3×
    // screens and up: below 32 px some strokes are thinner than a device pixel, which Qt's own
    // stroker draws as hairlines, lighter than the stroke's true weight that the outline keeps.
    void replaysWhatQtSvgDraws_data() {
        QTest::addColumn<QString>("svg");
        QDirIterator icons(QStringLiteral(KIVO_SOURCE_DIR "/src"), {QStringLiteral("*.svg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (icons.hasNext()) {
            const QString path = icons.next();
            QTest::newRow(qPrintable(QDir(QStringLiteral(KIVO_SOURCE_DIR)).relativeFilePath(path))) << path;
        }
        for (const auto &[name, svg] : shapeFixtures) {
            const QString path = m_fixtures.filePath(QString::fromLatin1(name) + QStringLiteral(".svg"));
            QVERIFY(writeBytes(path, svg));
            QTest::newRow(name) << path;
        }
    }

    void replaysWhatQtSvgDraws() {
        QFETCH(QString, svg);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.drawing"));
        const Recorded recorded = record(svg, path);
        QVERIFY2(recorded.exitCode == 0, qPrintable(recorded.errors));
        const VectorDrawing drawing = VectorDrawing::load(path);
        QVERIFY(!drawing.isNull());
        QCOMPARE(drawing.size(), QSizeF(QSvgRenderer(svg).defaultSize()));
        for (const QSize pixels : {QSize(32, 32), QSize(36, 36), QSize(45, 45), QSize(54, 54), QSize(63, 63),
                                   QSize(96, 96), QSize(64, 40), QSize(40, 64)}) {
            const QImage replayed = drawing.render(pixels);
            QCOMPARE(replayed.size(), pixels);
            const CoverageDifference difference = coverageDifference(renderedByQtSvg(svg, pixels), replayed);
            const QString where = QStringLiteral("%1 × %2: %3 at most, %4 in all")
                                      .arg(pixels.width())
                                      .arg(pixels.height())
                                      .arg(difference.most)
                                      .arg(difference.share);
            QVERIFY2(difference.most <= 128 && difference.share <= 0.05, qPrintable(where));
        }
    }

    // The recorder refuses what it cannot record as fills, says what, and writes nothing, so the
    // build stops there rather than ship an icon drawn wrong.
    void recorderRefusesWhatItCannotRecord_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("said");
        for (const auto &[name, svg] : refusedFixtures) {
            const QString path = m_fixtures.filePath(QString::fromLatin1(name) + QStringLiteral(".svg"));
            QVERIFY(writeBytes(path, svg));
            QTest::newRow(name) << path << QString::fromLatin1(name);
        }
    }

    void recorderRefusesWhatItCannotRecord() {
        QFETCH(QString, svg);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.drawing"));
        const Recorded recorded = record(svg, out);
        QCOMPARE(recorded.exitCode, 1);
        if (said != QLatin1String("not SVG"))
            QVERIFY2(recorded.errors.contains(QStringLiteral("cannot record ") + said), qPrintable(recorded.errors));
        QVERIFY(!QFile::exists(out));
    }

    // A file that is not a drawing loads as a null drawing, so that a fallback can take over.
    void loadsOnlyDrawings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an SVG file") << refusedFixtures.front().second;
        QTest::newRow("the header alone") << QByteArray("KVDR\0\1", 6);
        QTest::newRow("another format version") << QByteArray("KVDR\0\2", 6) + QByteArray(40, '\0');
    }

    void loadsOnlyDrawings() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeBytes(path, bytes));
        QVERIFY(VectorDrawing::load(path).isNull());
        QVERIFY(VectorDrawing::load(dir.filePath(QStringLiteral("missing"))).isNull());
        QVERIFY(VectorDrawing().render(QSize(16, 16)).isNull());
    }

private:
    QTemporaryDir m_fixtures;
};

QTEST_GUILESS_MAIN(VectorDrawingTest)
#include "VectorDrawingTest.moc"
