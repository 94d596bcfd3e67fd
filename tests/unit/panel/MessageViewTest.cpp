#include "DevService.h"
#include "PanelFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickStyle>
#include <QQuickTextDocument>
#include <QTcpServer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <optional>

Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_PanelPlugin)

namespace {

QByteArray bubbleQml(const QString &role, const QString &content) {
    return QStringLiteral("import KIVO.Panel\n"
                          "MessageView { width: 380; role: %1; content: %2 }")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{role}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
             QString::fromUtf8(QJsonDocument(QJsonArray{content}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))
        .toUtf8();
}

QTextDocument *documentOf(QQuickItem *textEdit) {
    const auto quick = textEdit->property("textDocument").value<QQuickTextDocument *>();
    return quick ? quick->textDocument() : nullptr;
}

bool holdsAnImage(const QTextDocument *document) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                return true;
        }
    }
    return false;
}

// The foreground the highlighter laid on each character of the document; invalid where none.
// Block separators carry no format of their own and read as std::nullopt.
QList<std::optional<QColor>> foregrounds(QTextDocument *document) {
    QList<std::optional<QColor>> colours(document->characterCount() - 1, QColor());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            for (int i = range.start; i < range.start + range.length; ++i)
                colours[block.position() + i] = range.format.foreground().color();
        }
        const int separator = block.position() + block.length() - 1;
        if (separator < colours.size())
            colours[separator] = std::nullopt;
    }
    return colours;
}

// The characters of [start, start + length) carry colour, and the characters next to it do not.
bool colouredExactly(const QList<std::optional<QColor>> &colours, int start, int length, const QColor &colour) {
    for (int i = start; i < start + length; ++i) {
        if (colours.at(i) && *colours.at(i) != colour)
            return false;
    }
    int before = start - 1;
    while (before >= 0 && !colours.at(before))
        --before;
    int after = start + length;
    while (after < colours.size() && !colours.at(after))
        ++after;
    return (before < 0 || *colours.at(before) != colour) && (after >= colours.size() || *colours.at(after) != colour);
}

// One letter per document position: the first letter of the theme colour found there ("b" blue, "g" green, "o"
// orange, "p" purple or pink, "c" cyan, "s" secondary), "." for none and "/" for a block separator.
QString colourLetters(QTextDocument *document, const QMap<QString, QColor> &theme) {
    QString letters;
    for (const std::optional<QColor> &colour : foregrounds(document)) {
        if (!colour) {
            letters += u'/';
        } else if (!colour->isValid()) {
            letters += u'.';
        } else {
            const QString name = theme.key(*colour, QStringLiteral("?"));
            letters += name.at(0);
        }
    }
    return letters;
}

void collect(QQuickItem *item, const char *objectName, QList<QQuickItem *> &found) {
    if (item->objectName() == QLatin1String(objectName))
        found << item;
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, found);
}

QColor themeColour(QQmlEngine *engine, const char *name) {
    QQmlComponent component(engine);
    component.setData(
        QByteArray("import QtQuick\nimport KIVO.Theme\nQtObject { property color value: Theme.") + name + " }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    return object ? object->property("value").value<QColor>() : QColor();
}

} // namespace

// One bubble: what it shows, where it stands and how its markdown is coloured.
class MessageViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
    }

    void bubblesHugTheirSideAndLeaveRoomOnTheOther_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("fullWidth");
        QTest::newRow("short user message") << "user"
                                            << "Hi" << false;
        QTest::newRow("short assistant message") << "assistant"
                                                 << "Hello!" << false;
        QTest::newRow("long user message")
            << "user" << QString(40, u'w').append(QStringLiteral(" word")).repeated(8) << true;
        QTest::newRow("long assistant message") << "assistant" << QStringLiteral("word ").repeated(100) << true;
        QTest::newRow("one unbroken line") << "assistant" << QString(500, u'x') << true;
        QTest::newRow("a message of several pieces") << "user" << QStringLiteral("a b\n").repeated(500) << true;
    }

    void bubblesHugTheirSideAndLeaveRoomOnTheOther() {
        QFETCH(QString, role);
        QFETCH(QString, content);
        QFETCH(bool, fullWidth);
        PanelFixture view(bubbleQml(role, content));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        auto *bubble = view.find("bubble");
        const qreal rowWidth = view.root->width();

        if (fullWidth)
            QCOMPARE(bubble->width(), rowWidth - 48);
        else
            QVERIFY(bubble->width() < rowWidth / 2);
        if (role == QLatin1String("user"))
            QCOMPARE(bubble->x() + bubble->width(), rowWidth);
        else
            QCOMPARE(bubble->x(), 0.0);
        QCOMPARE(view.root->implicitHeight(), bubble->height());
    }

    // Markup from the service or the user is shown as typed: nothing is rendered, nothing is fetched.
    void markupShowsAsTypedAndLoadsNothing() {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString image = QStringLiteral("http://127.0.0.1:%1/probe.png").arg(probe.serverPort());
        const QString markup = QStringLiteral("<b>x</b><img src=\"%1\"> <a href=\"%1\">link</a>").arg(image);

        DevService service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        QVERIFY(service.script(
            {.path = QStringLiteral("/v0/api/data"),
             .body = QJsonDocument(QJsonObject{{"success", false}, {"error", QJsonObject{{"message", markup}}}})
                         .toJson()}));
        PanelFixture panel(QByteArrayLiteral("import KIVO.Panel\nPopoverView {}"), service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setApiKey(DevService::defaultKey());
        panel.state->setMessages({Message::make(Message::Role::Assistant, markup)});
        panel.state->reloadHistory();
        QTRY_VERIFY(panel.state->showError());

        auto *bubbleText = panel.find("bubbleText");
        QTRY_VERIFY(bubbleText);
        QCOMPARE(bubbleText->property("text").toString(), markup);
        QCOMPARE(documentOf(bubbleText)->toPlainText(), markup);
        QCOMPARE(panel.find("bannerText")->property("text").toString(),
                 QStringLiteral("Failed to load history: ") + markup);

        // Nothing shown can reach for the image: the bubble's document holds no image and the banner reads its
        // text as plain text. Once a frame is drawn, nothing has knocked at the probe either.
        QVERIFY(!holdsAnImage(documentOf(bubbleText)));
        QCOMPARE(panel.find("bannerText")->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!panel.window->grabWindow().isNull());
        QVERIFY(!probe.waitForNewConnection(0));
    }

    void runsColourTheRightCharacters_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("colour");
        QTest::newRow("bold") << "say **this** now" << 4 << 8 << "orange";
        QTest::newRow("heading on the second line") << "intro\n# Title\nafter" << 6 << 7 << "blue";
        QTest::newRow("fenced code over three lines") << "a\n```\ncode\n```\nb" << 2 << 12 << "green";
        // A Windows line break is one block separator in the document; the runs must follow it.
        QTest::newRow("bold after a CR LF") << "one\r\n**two**" << 4 << 7 << "orange";
        QTest::newRow("after an emoji") << QStringLiteral("\U0001F600 **b**") << 3 << 5 << "orange";
    }

    void runsColourTheRightCharacters() {
        QFETCH(QString, content);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, colour);
        PanelFixture view(bubbleQml(QStringLiteral("assistant"), content));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QVERIFY(document);

        const QColor expected = themeColour(view.engine.get(), colour.toLatin1().constData());
        QVERIFY(expected.isValid());
        QTRY_VERIFY2(colouredExactly(foregrounds(document), start, length, expected),
                     qPrintable(document->toPlainText()));
    }

    // The colours are those of the message as written: a CR LF, a lone CR and the Unicode line and paragraph
    // separators are not a line feed to the patterns, although the document turns some of them into one.
    void coloursComeFromTheMessageText_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("letters");
        QTest::newRow("heading cut by CR LF") << QStringLiteral("#\r\nx") << QStringLiteral("./.");
        QTest::newRow("heading ended by LF") << QStringLiteral("#\nx") << QStringLiteral("b/b");
        QTest::newRow("inline code over a lone CR") << QStringLiteral("`a\rb`") << QStringLiteral("gg/gg");
        QTest::newRow("inline code over a line separator") << QStringLiteral("`a\u2028b`") << QStringLiteral("ggggg");
        QTest::newRow("inline code over a paragraph separator")
            << QStringLiteral("`a\u2029b`") << QStringLiteral("gg/gg");
        QTest::newRow("inline code over LF") << QStringLiteral("`a\nb`") << QStringLiteral("../..");
        QTest::newRow("bold after two CR LFs") << QStringLiteral("a\r\nb\r\n**c**") << QStringLiteral("././ooooo");
    }

    void coloursComeFromTheMessageText() {
        QFETCH(QString, content);
        QFETCH(QString, letters);
        PanelFixture view(bubbleQml(QStringLiteral("assistant"), content));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QVERIFY(document);
        QMap<QString, QColor> theme;
        for (const char *name : {"blue", "green", "orange", "pink", "secondary"})
            theme.insert(QString::fromLatin1(name), themeColour(view.engine.get(), name));
        QTRY_COMPARE(colourLetters(document, theme), letters);
    }

    // A long message shows its first piece and a control, reachable by keyboard, that shows the rest; every
    // character stays in some piece's text, where it can be read, selected and copied.
    void longMessageShowsItsBeginningAndExpands() {
        const QString content = QStringLiteral("line **%1**\n").repeated(250).arg(7);
        PanelFixture view(bubbleQml(QStringLiteral("assistant"), content));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        const auto pieces = [&view] {
            QList<QQuickItem *> texts;
            collect(view.window->contentItem(), "bubbleText", texts);
            std::ranges::sort(texts, {}, &QQuickItem::y);
            QStringList shown;
            for (QQuickItem *text : texts)
                shown << text->property("text").toString();
            return shown;
        };
        QCOMPARE(pieces().size(), 1);
        QVERIFY(content.startsWith(pieces().constFirst()));
        QVERIFY(pieces().constFirst().size() < content.size() / 2);
        auto *button = view.find("expandButton");
        QVERIFY(PanelFixture::shown(button));
        QCOMPARE(button->property("accessibleName").toString(), QStringLiteral("Show more"));
        const qreal collapsedHeight = view.root->implicitHeight();

        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(view.window.get(), Qt::Key_Space);
        QTRY_COMPARE(pieces().join(u'\n'), content);
        QVERIFY(pieces().size() > 1);
        QCOMPARE(button->property("accessibleName").toString(), QStringLiteral("Show less"));
        QTRY_VERIFY(view.root->implicitHeight() > 2 * collapsedHeight);

        QTest::keyClick(view.window.get(), Qt::Key_Return);
        QTRY_COMPARE(pieces().size(), 1);
        QCOMPARE(button->property("accessibleName").toString(), QStringLiteral("Show more"));
    }

    void plainTextKeepsTheBubblesOwnColour_data() {
        QTest::addColumn<QString>("role");
        QTest::newRow("user") << "user";
        QTest::newRow("assistant") << "assistant";
    }

    void plainTextKeepsTheBubblesOwnColour() {
        QFETCH(QString, role);
        PanelFixture view(bubbleQml(role, QStringLiteral("nothing to colour here\nat all")));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        auto *text = view.find("bubbleText");
        QVERIFY(std::ranges::all_of(foregrounds(documentOf(text)),
                                    [](const std::optional<QColor> &c) { return !c || !c->isValid(); }));
        const QColor expected =
            role == QLatin1String("user") ? QColor(Qt::white) : themeColour(view.engine.get(), "primary");
        QCOMPARE(text->property("color").value<QColor>(), expected);
    }

    // A new palette (light to dark) recolours text that is already on screen.
    void newColoursRecolourTheRuns() {
        PanelFixture view(bubbleQml(QStringLiteral("assistant"), QStringLiteral("**bold**")));
        QVERIFY2(view.ok(), qPrintable(view.errors));
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QObject *highlighter = nullptr;
        for (QObject *child : view.find("bubbleText")->children()) {
            if (child->property("colours").isValid())
                highlighter = child;
        }
        QVERIFY(highlighter);
        QVariantMap colours = highlighter->property("colours").toMap();
        colours.insert(QStringLiteral("orange"), QColor(Qt::magenta));
        highlighter->setProperty("colours", colours);

        QVERIFY(colouredExactly(foregrounds(document), 0, 8, QColor(Qt::magenta)));
    }
};

QTEST_MAIN(MessageViewTest)
#include "MessageViewTest.moc"
