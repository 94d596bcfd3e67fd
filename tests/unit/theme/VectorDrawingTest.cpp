#include "VectorDrawing.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the build's SVG recorder; its exit code, or -1 when it did not run to the end.
int record(const QString &svg, const QString &drawing) {
    QProcess recorder;
    recorder.start(QStringLiteral(KIVO_SVG_DRAWING), {svg, drawing});
    if (!recorder.waitForFinished(30000) || recorder.exitStatus() != QProcess::NormalExit)
        return -1;
    return recorder.exitCode();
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

bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class VectorDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every icon the app ships, recorded and replayed, gives the very pixels Qt Svg draws from the
    // SVG file: at the tray's and the symbols' sizes at fractional and whole pixel ratios, and in
    // rectangles that are not square (fitted and centred).
    void replaysAsQtSvgDrawsEveryIcon_data() {
        QTest::addColumn<QString>("svg");
        QDirIterator icons(QStringLiteral(KIVO_SOURCE_DIR "/src"), {QStringLiteral("*.svg")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (icons.hasNext()) {
            const QString path = icons.next();
            QTest::newRow(qPrintable(QDir(QStringLiteral(KIVO_SOURCE_DIR)).relativeFilePath(path))) << path;
        }
    }

    void replaysAsQtSvgDrawsEveryIcon() {
        QFETCH(QString, svg);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("icon.drawing"));
        QCOMPARE(record(svg, path), 0);
        const VectorDrawing drawing = VectorDrawing::load(path);
        QVERIFY(!drawing.isNull());
        QCOMPARE(drawing.size(), QSizeF(QSvgRenderer(svg).defaultSize()));
        for (const QSize pixels : {QSize(16, 16), QSize(18, 18), QSize(23, 23), QSize(27, 27), QSize(45, 45),
                                   QSize(16, 32), QSize(40, 21)}) {
            const QImage replayed = drawing.render(pixels);
            QCOMPARE(replayed.size(), pixels);
            QVERIFY2(replayed == renderedByQtSvg(svg, pixels),
                     qPrintable(QStringLiteral("%1 × %2").arg(pixels.width()).arg(pixels.height())));
        }
    }

    // A file that is not a drawing loads as a null drawing, so a fallback can take over, and the
    // recorder refuses what is not SVG without writing anything.
    void refusesWhatIsNotADrawing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("svg");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("an SVG file") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>")
                                     << true;
        QTest::newRow("a PNG signature") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("the header alone") << QByteArray("KVDR\0\1", 6) << false;
        QTest::newRow("another format version") << QByteArray("KVDR\0\2", 6) + QByteArray(40, '\0') << false;
    }

    void refusesWhatIsNotADrawing() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, svg);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        QVERIFY(writeBytes(path, bytes));
        QVERIFY(VectorDrawing::load(path).isNull());
        QVERIFY(VectorDrawing::load(dir.filePath(QStringLiteral("missing"))).isNull());
        QVERIFY(VectorDrawing().render(QSize(16, 16)).isNull());

        if (svg)
            return;
        const QString out = dir.filePath(QStringLiteral("out.drawing"));
        QCOMPARE(record(path, out), 1);
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(VectorDrawingTest)
#include "VectorDrawingTest.moc"
