/*
 * Shows messages in the panel's QML and reads back what ends up on screen: bubble geometry, the
 * text as typed, and the colours laid on its characters. Tests of a message's look build a panel
 * with showMessage(), check ok() first, find items by objectName and use foregrounds() to turn a
 * text document into one colour per position. Expected theme colours are read through the same QML
 * engine. The items and documents belong to the fixture, which must outlive their use. The code
 * font test needs no panel and asks DesktopFonts directly.
 */
#include "DesktopFonts.h"
#include "DevService.h"
#include "PanelFixture.h"

#include <QFontInfo>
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

// Plugins of statically linked QML modules have to be named in the program; without these lines
// the linker may drop them and the KIVO imports in the QML strings below would fail at run time.
Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_PanelPlugin)

namespace {

const QByteArray chatQml = QByteArrayLiteral("import KIVO.Panel\nChatView { width: 380; height: 500 }");

// A conversation list showing one message, its newest segment built.
std::unique_ptr<PanelFixture> showMessage(const QString &role, const QString &content) {
    // The fixture is returned on failure too, so a caller has to check ok() and can print errors.
    // A role other than "user" counts as the assistant.
    auto view = std::make_unique<PanelFixture>(chatQml);
    if (!view->ok())
        return view;
    view->state->setMessages(
        {Message::make(role == QLatin1String("user") ? Message::Role::User : Message::Role::Assistant, content)});
    // Rows are built while the event loop runs, so the bubble need not exist right after
    // setMessages().
    if (!QTest::qWaitFor([&] { return view->find("bubbleText") != nullptr; }))
        view->errors = QStringLiteral("no bubble was shown");
    return view;
}

QTextDocument *documentOf(QQuickItem *textEdit) {
    const auto quick = textEdit->property("textDocument").value<QQuickTextDocument *>();
    return quick ? quick->textDocument() : nullptr;
}

bool holdsAnImage(const QTextDocument *document) {
    // A text document keeps an image as a fragment with an image format, not as readable text, so
    // the fragments of every block are looked through.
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
    // characterCount() includes the separator that ends the last block, hence the - 1. Entries
    // start as an invalid colour, meaning uncoloured text, which differs from std::nullopt,
    // meaning a separator.
    QList<std::optional<QColor>> colours(document->characterCount() - 1, QColor());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Highlighting lives in the layout of a block, not in the character formats of the
        // document, and its ranges count from the start of the block. Adding block.position()
        // turns them into document positions.
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            for (int i = range.start; i < range.start + range.length; ++i)
                colours[block.position() + i] = range.format.foreground().color();
        }
        // A block's length includes its separator. For "ab\nc" the first block gives 0 + 3 - 1 =
        // 2, the line break, and the last gives 3 + 2 - 1 = 4, which is past the 4 entries and
        // skipped.
        const int separator = block.position() + block.length() - 1;
        if (separator < colours.size())
            colours[separator] = std::nullopt;
    }
    return colours;
}

// The characters of [start, start + length) carry colour, and the characters next to it do not.
bool colouredExactly(const QList<std::optional<QColor>> &colours, int start, int length, const QColor &colour) {
    // Separators inside the range are passed over, so a run may span several blocks.
    for (int i = start; i < start + length; ++i) {
        if (colours.at(i) && *colours.at(i) != colour)
            return false;
    }
    // The nearest real character on either side is what counts. For the heading in "intro\n#
    // Title\nafter", start 6 and length 7, the search steps over the separators at 5 and 13 and
    // compares the characters at 4 and 14. An edge of the document counts as uncoloured.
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
            // A reverse lookup from colour to name; a colour missing from the map shows as "?".
            // The names in the map need different first letters, or the result would be ambiguous.
            const QString name = theme.key(*colour, QStringLiteral("?"));
            letters += name.at(0);
        }
    }
    return letters;
}

void collect(QQuickItem *item, const char *objectName, QList<QQuickItem *> &found) {
    if (item->objectName() == QLatin1String(objectName))
        found << item;
    // Follows the visual tree, which is what holds the rows a list creates; QObject children can
    // differ from it.
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, found);
}

// The message rows the list has made, top to bottom.
QList<QQuickItem *> rows(const PanelFixture &view) {
    QList<QQuickItem *> found;
    collect(view.window->contentItem(), "bubbleText", found);
    QList<QQuickItem *> rows;
    for (QQuickItem *text : found) {
        // The row is taken to be the grandparent of the text item, so another item wrapped around
        // the text in the QML would break this step.
        QQuickItem *row = text->parentItem()->parentItem();
        if (row->isVisible())
            rows << row;
    }
    // The order in the item tree need not match the order on screen, so rows are sorted by their
    // height in the scene.
    std::ranges::sort(rows, {}, [](QQuickItem *row) { return row->mapToScene(QPointF()).y(); });
    return rows;
}

QColor themeColour(QQmlEngine *engine, const char *name) {
    QQmlComponent component(engine);
    // A small object bound to the theme property is built in the given engine, so the result is
    // the value the panel itself sees. If the object cannot be created, the colour is invalid.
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
        // Both settings have to be made before the first window and the first controls are
        // created. Software rendering lets the tests draw without a graphics card.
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
        // No line here is wide, yet the bubbles of a message in several segments are expected at
        // full width.
        QTest::newRow("a message of several segments") << "user" << QStringLiteral("a b\n").repeated(500) << true;
        QTest::newRow("a code block") << "assistant" << QStringLiteral("```\nx\n```") << false;
    }

    void bubblesHugTheirSideAndLeaveRoomOnTheOther() {
        QFETCH(QString, role);
        QFETCH(QString, content);
        QFETCH(bool, fullWidth);
        const auto shown = showMessage(role, content);
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        // A long message gives several rows, and every visible one has to meet the same rules.
        for (QQuickItem *row : rows(view)) {
            auto *bubble = PanelFixture::findIn(row, "bubble");
            const qreal rowWidth = row->width();
            if (fullWidth)
                QCOMPARE(bubble->width(), rowWidth - 48);
            else
                QVERIFY(bubble->width() < rowWidth / 2);
            if (role == QLatin1String("user"))
                QCOMPARE(bubble->x() + bubble->width(), rowWidth);
            else
                QCOMPARE(bubble->x(), 0.0);
            // The row adds no height of its own around the bubble.
            QCOMPARE(row->implicitHeight(), bubble->height());
        }
    }

    // Markup from the service or the user is shown as typed: nothing is rendered, nothing is fetched.
    void markupShowsAsTypedAndLoadsNothing() {
        // A listening socket stands in for the image's host: fetching the image would show up as a
        // connection. The system picks a free port, which is then written into the address.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const QString image = QStringLiteral("http://127.0.0.1:%1/probe.png").arg(probe.serverPort());
        const QString markup = QStringLiteral("<b>x</b><img src=\"%1\"> <a href=\"%1\">link</a>").arg(image);

        DevService service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        // The answer is set up before the panel asks for its history, so the same markup arrives
        // twice: as an error text from the service and as a message in the conversation.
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
        // Had the markup been rendered, the document's plain text would lack the tags.
        QCOMPARE(documentOf(bubbleText)->toPlainText(), markup);
        QCOMPARE(panel.find("bannerText")->property("text").toString(),
                 QStringLiteral("Failed to load history: ") + markup);

        // Nothing shown can reach for the image: the bubble's document holds no image and the banner reads its
        // text as plain text. Once a frame is drawn, nothing has knocked at the probe either.
        QVERIFY(!holdsAnImage(documentOf(bubbleText)));
        QCOMPARE(panel.find("bannerText")->property("textFormat").toInt(), int(Qt::PlainText));
        // Grabbing the window forces a frame to be drawn, so the check for a connection comes
        // after the content has really been shown.
        QVERIFY(!panel.window->grabWindow().isNull());
        QVERIFY(!probe.waitForNewConnection(0));
    }

    void runsColourTheRightCharacters_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("colour");
        // Positions count UTF-16 units in the document and include the markers: "**this**" starts
        // at 4 and is 8 long. In the emoji row the emoji takes two units and the space one, so the
        // bold text starts at 3.
        QTest::newRow("bold") << "say **this** now" << 4 << 8 << "orange";
        QTest::newRow("heading on the second line") << "intro\n# Title\nafter" << 6 << 7 << "blue";
        QTest::newRow("fenced code over three lines") << "```\ncode\n```" << 0 << 12 << "green";
        // A Windows line break is one block separator in the document; the runs must follow it.
        QTest::newRow("bold after a CR LF") << "one\r\n**two**" << 4 << 7 << "orange";
        QTest::newRow("after an emoji") << QStringLiteral("\U0001F600 **b**") << 3 << 5 << "orange";
    }

    void runsColourTheRightCharacters() {
        QFETCH(QString, content);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, colour);
        const auto shown = showMessage(QStringLiteral("assistant"), content);
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QVERIFY(document);

        const QColor expected = themeColour(view.engine.get(), colour.toLatin1().constData());
        QVERIFY(expected.isValid());
        // The highlighter may lay its colours after the bubble appears, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY2(colouredExactly(foregrounds(document), start, length, expected),
                     qPrintable(document->toPlainText()));
    }

    // The colours are those of the message as written: a CR LF, a lone CR and the Unicode line and paragraph
    // separators are not a line feed to the patterns, although the document turns some of them into one.
    void coloursComeFromTheMessageText_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("letters");
        QTest::newRow("heading cut by CR LF") << QStringLiteral("#\r\nx") << QStringLiteral("./.");
        // The heading's colour carries on over the line feed, so the x is blue too; in the CR LF
        // row above neither character is coloured.
        QTest::newRow("heading ended by LF") << QStringLiteral("#\nx") << QStringLiteral("b/b");
        QTest::newRow("inline code over a lone CR") << QStringLiteral("`a\rb`") << QStringLiteral("gg/gg");
        // A line separator stays a character inside its block and gets a letter, so five are
        // expected; a lone CR or a paragraph separator splits the block and shows as "/".
        QTest::newRow("inline code over a line separator") << QStringLiteral("`a\u2028b`") << QStringLiteral("ggggg");
        QTest::newRow("inline code over a paragraph separator")
            << QStringLiteral("`a\u2029b`") << QStringLiteral("gg/gg");
        QTest::newRow("inline code over LF") << QStringLiteral("`a\nb`") << QStringLiteral("../..");
        // The bold text starts at 6 in the message but at 4 in the document, because each CR LF
        // shrinks to one separator. Runs placed by message positions would land two characters too
        // late.
        QTest::newRow("bold after two CR LFs") << QStringLiteral("a\r\nb\r\n**c**") << QStringLiteral("././ooooo");
    }

    void coloursComeFromTheMessageText() {
        QFETCH(QString, content);
        QFETCH(QString, letters);
        const auto shown = showMessage(QStringLiteral("assistant"), content);
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QVERIFY(document);
        QMap<QString, QColor> theme;
        for (const char *name : {"blue", "green", "orange", "pink", "secondary"})
            theme.insert(QString::fromLatin1(name), themeColour(view.engine.get(), name));
        QTRY_COMPARE(colourLetters(document, theme), letters);
    }

    // A long reply is shown whole, one segment per row: scrolled through, the rows give back every character of it,
    // each seam a line break of the text. Colours that span segments (a long code block) colour every one of them.
    void longMessageIsShownWhole_data() {
        QTest::addColumn<QString>("content");
        QString items;
        for (int i = 1; i <= 60; ++i)
            items += QStringLiteral("- **Step %1**: run `cmd%1 --flag` and check the output\n").arg(i);
        // The last line break is taken off so that the content ends with its last item.
        QTest::newRow("60 list items") << items.chopped(1);
        QTest::newRow("a long code block")
            << QStringLiteral("```\n") + QStringLiteral("code\n").repeated(150) + QStringLiteral("```");
    }

    void longMessageIsShownWhole() {
        QFETCH(QString, content);
        const auto shown = showMessage(QStringLiteral("assistant"), content);
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        auto *list = view.find("messageList");
        const int count = list->property("count").toInt();
        QVERIFY(count > 2);
        QVERIFY(!view.find("expandButton"));
        QMap<int, QString> texts;
        const QColor green = themeColour(view.engine.get(), "green");
        for (int index = 0; index < count; ++index) {
            // The list builds rows near the visible part, so each index is scrolled into view
            // before its row is looked for.
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = [&]() -> QQuickItem * {
                for (QQuickItem *candidate : rows(view)) {
                    if (candidate->property("index").toInt() == index)
                        return candidate;
                }
                return nullptr;
            }()));
            auto *text = PanelFixture::findIn(row, "bubbleText");
            // The text is copied now because the list may discard the row once the view scrolls
            // on.
            texts[index] = text->property("text").toString();
            // Only the code block starts with a backtick; there each segment has to be green from
            // its first character to its last.
            if (content.startsWith(u'`'))
                QTRY_VERIFY(colouredExactly(foregrounds(documentOf(text)), 0, int(texts[index].size()), green));
        }
        QStringList topToBottom;
        // Index 0 is the newest segment at the bottom, so counting down gives reading order.
        // Joining with a line feed puts back the one break dropped at each seam.
        for (int index = count - 1; index >= 0; --index)
            topToBottom << texts[index];
        QCOMPARE(topToBottom.join(u'\n'), content);
    }

    void plainTextKeepsTheBubblesOwnColour_data() {
        QTest::addColumn<QString>("role");
        QTest::newRow("user") << "user";
        QTest::newRow("assistant") << "assistant";
    }

    void plainTextKeepsTheBubblesOwnColour() {
        QFETCH(QString, role);
        const auto shown = showMessage(role, QStringLiteral("nothing to colour here\nat all"));
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        auto *text = view.find("bubbleText");
        QVERIFY(std::ranges::all_of(foregrounds(documentOf(text)),
                                    [](const std::optional<QColor> &c) { return !c || !c->isValid(); }));
        // With no highlighting laid on the text, the item's own colour is what shows: fixed white
        // for the user, the theme's primary colour for the assistant.
        const QColor expected =
            role == QLatin1String("user") ? QColor(Qt::white) : themeColour(view.engine.get(), "primary");
        QCOMPARE(text->property("color").value<QColor>(), expected);
    }

    // Code is set in a fixed-width face, also where the desktop names a proportional one as its fixed font, as
    // qt6ct does when no font was chosen in it; a pixel under the body text, larger where the desktop's general
    // font is larger than the body text.
    void codeFontIsFixedWidth_data() {
        QTest::addColumn<QString>("desktopFixed");
        QTest::addColumn<QFont>("general");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("pixels");
        const QFont qtDefault(QStringLiteral("Sans Serif"), 9);
        QFont twentyPixels(QStringLiteral("Sans Serif"));
        // A font sized in pixels reports -1 as its point size, so this row covers a general font
        // that cannot be measured in points.
        twentyPixels.setPixelSize(20);
        QTest::newRow("a fixed-width face") << QStringLiteral("DejaVu Sans Mono") << qtDefault << true << 12;
        QTest::newRow("a proportional face") << QStringLiteral("DejaVu Sans") << qtDefault << false << 12;
        // At 96 dots per inch 12 points are 16 pixels, and code is expected at 15. For 20 pixels
        // it is 18, so the gap grows with the size.
        QTest::newRow("a general font of 12 points")
            << QStringLiteral("DejaVu Sans Mono") << QFont(QStringLiteral("Sans Serif"), 12) << true << 15;
        QTest::newRow("a general font of 20 pixels")
            << QStringLiteral("DejaVu Sans Mono") << twentyPixels << true << 18;
    }

    void codeFontIsFixedWidth() {
        QFETCH(QString, desktopFixed);
        QFETCH(QFont, general);
        QFETCH(bool, kept);
        QFETCH(int, pixels);
        const QFont font = DesktopFonts::codeFor(QFont(desktopFixed, 9), general);
        // QFontInfo describes the font the system really matched, not the one asked for, so the
        // DejaVu faces have to be installed for the next check to hold.
        QVERIFY(QFontInfo(font).fixedPitch());
        QCOMPARE(QFontInfo(font).family() == desktopFixed, kept);
        // pixelSize() is -1 for a font sized in points, so codeFor() has to set its size in
        // pixels.
        QCOMPARE(font.pixelSize(), pixels);
    }

    // A new palette (light to dark) recolours text that is already on screen.
    void newColoursRecolourTheRuns() {
        const auto shown = showMessage(QStringLiteral("assistant"), QStringLiteral("**bold**"));
        QVERIFY2(shown->ok(), qPrintable(shown->errors));
        PanelFixture &view = *shown;
        QTextDocument *document = documentOf(view.find("bubbleText"));
        QObject *highlighter = nullptr;
        // The highlighter is not a visual item, so it is looked for among the QObject children and
        // recognised by its colours property.
        for (QObject *child : view.find("bubbleText")->children()) {
            if (child->property("colours").isValid())
                highlighter = child;
        }
        QVERIFY(highlighter);
        // toMap() returns a copy, so the changed map has to be set back as a whole to reach the
        // highlighter.
        QVariantMap colours = highlighter->property("colours").toMap();
        colours.insert(QStringLiteral("orange"), QColor(Qt::magenta));
        highlighter->setProperty("colours", colours);

        // Checked without waiting: the new colours must be on all 8 characters as soon as the
        // property is set.
        QVERIFY(colouredExactly(foregrounds(document), 0, 8, QColor(Qt::magenta)));
    }
};

QTEST_MAIN(MessageViewTest)
#include "MessageViewTest.moc"
