#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)

namespace {

double luminance(const QColor &colour) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor &first, const QColor &second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The background as it shows: a translucent one over the window's colour.
QColor shown(const QColor &background) {
    const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
    const double alpha = background.alphaF();
    return QColor::fromRgbF(float(background.redF() * alpha + window.redF() * (1 - alpha)),
                            float(background.greenF() * alpha + window.greenF() * (1 - alpha)),
                            float(background.blueF() * alpha + window.blueF() * (1 - alpha)));
}

} // namespace

// The theme's colours for text that has to read on what it is drawn over.
class ThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A colour that reads on its background is kept; one that does not is moved towards white on a dark
    // background and towards black on a light one until it does.
    void readableColours_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a dark scheme's deep blue on its window") << QColor("#12608a") << QColor("#222020") << false;
        QTest::newRow("a bright blue on a dark window") << QColor("#3daee9") << QColor("#2a2e32") << true;
        QTest::newRow("a light scheme's blue on its window") << QColor("#308cc6") << QColor("#efefef") << false;
        QTest::newRow("a deep blue on white") << QColor("#1f4f9f") << QColor("#ffffff") << true;
        QTest::newRow("white on white") << QColor("#ffffff") << QColor("#ffffff") << false;
        QTest::newRow("black on black") << QColor("#000000") << QColor("#000000") << false;
        QTest::newRow("a translucent dark layer over the window")
            << QColor("#308cc6") << QColor::fromRgbF(0, 0, 0, 0.8f) << false;
    }

    void readableColours() {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport KIVO.Theme\nQtObject {\n"
                          "    property color colour\n    property color background\n"
                          "    readonly property color value: Theme.readable(colour, background)\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("colour"), colour}, {QStringLiteral("background"), background}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        const QColor result = object->property("value").value<QColor>();
        const QColor under = shown(background);

        // The theme takes x^2.4 from square roots, exact within a factor of 2e-5: its 4.5 may be 1e-4 short here.
        QVERIFY2(contrast(result, under) >= 4.5 - 1e-4, qPrintable(result.name()));
        if (kept) {
            QCOMPARE(result.name(), colour.name());
        } else {
            QVERIFY(result.name() != colour.name());
            const bool darkBackground = contrast(Qt::white, under) > contrast(Qt::black, under);
            QCOMPARE(luminance(result) > luminance(colour), darkBackground);
        }
    }

    // The text styles keep their own sizes unless the desktop's general font is larger than the body text; then
    // they all grow with it, so a user who asks for larger text gets it in the panel, also while it is open.
    void textStylesFollowALargerDesktopFont_data() {
        QTest::addColumn<QFont>("general");
        QTest::addColumn<int>("caption2");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("title2");
        QFont twentyPixels(QStringLiteral("Sans Serif"));
        twentyPixels.setPixelSize(20);
        QTest::newRow("Qt's own default, 9 points") << QFont(QStringLiteral("Sans Serif"), 9) << 10 << 13 << 17;
        QTest::newRow("10 points, a pixel over the body text")
            << QFont(QStringLiteral("Sans Serif"), 10) << 10 << 13 << 17;
        QTest::newRow("11 points") << QFont(QStringLiteral("Sans Serif"), 11) << 11 << 15 << 19;
        QTest::newRow("20 pixels") << twentyPixels << 15 << 20 << 26;
        QTest::newRow("7 points: never smaller") << QFont(QStringLiteral("Sans Serif"), 7) << 10 << 13 << 17;
    }

    void textStylesFollowALargerDesktopFont() {
        QFETCH(QFont, general);
        QFETCH(int, caption2);
        QFETCH(int, body);
        QFETCH(int, title2);
        const QFont before = QGuiApplication::font();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport KIVO.Theme\nQtObject {\n"
                          "    readonly property var sizes: [Theme.caption2.pixelSize, Theme.body.pixelSize,\n"
                          "                                  Theme.headline.pixelSize, Theme.title2.pixelSize]\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const QVariantList sizesBefore = object->property("sizes").toList();

        QGuiApplication::setFont(general);
        const QVariantList sizes = object->property("sizes").toList();
        QGuiApplication::setFont(before);
        QCOMPARE(sizes, (QVariantList{caption2, body, body, title2}));
        QCOMPARE(object->property("sizes").toList(), sizesBefore);
    }
};

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
