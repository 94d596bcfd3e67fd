/*
 * Drives the popover view with synthetic mouse and key events and through the state behind it,
 * then checks what the QML items show. Each test builds its own PanelFixture, finds items by
 * objectName and compares their properties with the state; the fixture installs its state as the
 * shared one, so two must not live at once. Tests that need an answer from the network use the one
 * DevService of the class, whose origin they hand to the fixture and which init() resets. What
 * depends on replies, layout or animation is awaited with the QTRY macros, while a plain check
 * demands that the change has already happened when the call returns.
 */
#include "DevService.h"
#include "PanelFixture.h"
#include "RunTask.h"
#include "SymbolImage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>
#include <memory>

// Statically linked QML modules are dropped by the linker unless something refers to them, and the
// imports in the test's QML would then not resolve. The macros have to stand at global scope,
// outside the namespace below.
Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_PanelPlugin)

namespace {

const QByteArray popoverQml = QByteArrayLiteral("import KIVO.Panel\nPopoverView {}");

// Even positions are the user's and odd ones the assistant's, and the text carries the index:
// conversation(12) ends with "message 11" from the assistant. Tests find a row again by that text,
// so it must stay unique.
QList<Message> conversation(int count) {
    QList<Message> messages;
    for (int i = 0; i < count; ++i)
        messages.append(
            Message::make(i % 2 ? Message::Role::Assistant : Message::Role::User, QStringLiteral("message %1").arg(i)));
    return messages;
}

QString idText(const Message &message) {
    return message.id.toString(QUuid::WithoutBraces);
}

// The message rows the list has built, by their text.
QQuickItem *rowShowing(QQuickItem *list, const QString &content) {
    // A list view's rows are children of its content item, not of the view itself.
    const auto contentItem = list->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *row : contentItem->childItems()) {
        if (row->isVisible() && row->property("content").toString() == content)
            return row;
    }
    // Null means that no such row is built right now, not that the message is missing: a list view
    // creates rows only around its visible area. Callers retry or check for null.
    return nullptr;
}

// Where an item lies within the list's visible area.
QRectF inView(QQuickItem *list, QQuickItem *item) {
    // The result is relative to the list and not to its moving content, so it changes with
    // scrolling: a top of 0 is the list's upper edge, a negative top lies above it, and a bottom
    // beyond the list's height lies below it.
    return item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
}

// Keys go to the window and from there to whichever item has the focus, so tests wait for
// fieldFocused before they type.
void type(QQuickWindow *window, const char *text) {
    for (; *text; ++text)
        QTest::keyClick(window, *text);
}

// The click lands on whatever is topmost at the item's centre, so the item must already be laid
// out, inside the window and uncovered.
void click(QQuickWindow *window, QQuickItem *item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

} // namespace

// The panel's views against a real state: the banner, the header, the conversation list and the input.
class PanelViewsTest : public QObject {
    Q_OBJECT

private:
    // One service for the class, back to its start state before each test.
    std::unique_ptr<DevService> m_service;

    // A state that is waiting for a reply: the dev service holds the chat answer back for a while.
    static bool startSlowSend(PanelFixture &panel, DevService &service, const QString &text) {
        // The key comes first, since a send without one is refused and would never reach the
        // service.
        panel.state->setApiKey(DevService::defaultKey());
        // The delay has to be scripted before the send. It leaves 2.5 seconds to look at the
        // waiting state, and callers then allow 15 seconds for the reply because the 5 seconds
        // QTRY_VERIFY grants by default would leave little room.
        if (!service.script({.path = QStringLiteral("/v0/api/chat"), .delayMs = 2500}))
            return false;
        // The result is read straight after the send, with no waiting: the state must count as
        // loading by the time send() returns.
        panel.state->send(text);
        return panel.state->isLoading();
    }

private Q_SLOTS:
    void initTestCase() {
        // Both settings work only if made early: the graphics API before the first QQuickWindow
        // exists, the style before any QML that imports Qt Quick Controls is loaded. That is why
        // they are here and not in a test. The software renderer also spares the tests a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    // Runs before every data row as well, so scripted answers, changed state and recorded requests
    // do not leak from one row into the next; the tests that count requests depend on it.
    void init() { QVERIFY2(m_service->reset(), qPrintable(m_service->errorString())); }

    void bannerNeedsBothTheFlagAndAText() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *banner = panel.find("errorBanner");
        QVERIFY(banner);

        // The flag alone, with no text ever shown: nothing to show.
        panel.state->setShowError(true);
        // Checked without waiting, as the visibility binding is evaluated while the setter runs.
        QVERIFY(!banner->isVisible());
        panel.state->setShowError(false);

        // Sending without a key puts its error up.
        panel.state->send(QStringLiteral("hello"));
        // The fixture has already waited for the stored key to be read, so send() knows at once
        // that there is none and the error is up when it returns.
        QVERIFY(banner->isVisible());
        QCOMPARE(panel.find("bannerText")->property("text").toString(),
                 QStringLiteral("Please configure your API key in Settings"));

        // The text alone, once the flag is off: hidden again.
        panel.state->setShowError(false);
        QVERIFY(!banner->isVisible());
        QVERIFY(panel.state->hasErrorMessage());
    }

    void dismissHidesTheBannerAndKeepsTheText() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->send(QStringLiteral("hello"));
        auto *dismiss = panel.find("dismissButton");
        QVERIFY(PanelFixture::shown(dismiss));

        // A real click through the window, so this also covers that nothing lies over the button.
        click(panel.window.get(), dismiss);

        QVERIFY(!panel.state->showError());
        QVERIFY(!panel.find("errorBanner")->isVisible());
        QCOMPARE(panel.state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
    }

    void bannerShowsServiceTextAsTypedOnAtMostTwoLines() {
        DevService &service = *m_service;
        // Each part provokes something else: the tags would disappear if the text were taken as
        // markup, the line breaks alone make four lines, and the 300 unbroken letters are too wide
        // for the panel. The banner must show the source text, cut to two lines.
        const QString serviceText = QStringLiteral("<b>bold</b> one\ntwo\nthree\nfour ") + QString(300, u'x');
        QVERIFY(service.script(
            {.path = QStringLiteral("/v0/api/data"),
             .body = QJsonDocument(QJsonObject{{"success", false}, {"error", QJsonObject{{"message", serviceText}}}})
                         .toJson()}));
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setApiKey(DevService::defaultKey());

        panel.state->reloadHistory();
        QTRY_VERIFY(panel.state->showError());

        auto *text = panel.find("bannerText");
        QCOMPARE(text->property("text").toString(), QStringLiteral("Failed to load history: ") + serviceText);
        QCOMPARE(text->property("lineCount").toInt(), 2);
        QVERIFY(text->property("truncated").toBool());
        // Taken from the rendered text so that the limit holds with any font: contentHeight spans
        // the two lines shown, so half of it is one line. With lines of 15 the banner may be at
        // most 2 * 15 + 16 + 1 = 47 high.
        const qreal lineHeight = text->property("contentHeight").toReal() / 2;
        QVERIFY(panel.find("errorBanner")->height() <= 2 * lineHeight + 16 + 1);
    }

    void segmentMarkerStandsLeftOfTheSettingsButton() {
        DevService &service = *m_service;
        QVERIFY(service.setState({{"segment", true}}));
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *marker = panel.find("segmentMarker");
        auto *gear = panel.find("settingsButton");
        // The service already reports a segment, but the state has not asked yet, so the marker
        // must still be hidden.
        QVERIFY(!marker->isVisible());
        QVERIFY(PanelFixture::shown(gear));
        // Kept to show later that the marker's appearance does not push the button aside.
        const qreal gearX = gear->mapToScene({0, 0}).x();

        panel.state->setApiKey(DevService::defaultKey());
        panel.state->startSegmentPolling();
        QTRY_VERIFY(panel.state->hasActiveSegment());
        // Polling ends as soon as the segment is known, so no later answer can change the state
        // under the checks below.
        panel.state->stopSegmentPolling();

        QVERIFY(marker->isVisible());
        QCOMPARE(marker->property("text").toString(), QStringLiteral("[ SEGMENT ACTIVE ]"));
        // Positions settle when the layout is next polished, which can be after the visibility has
        // changed, hence the retry.
        QTRY_VERIFY(marker->mapToScene({0, 0}).x() < 20);
        QCOMPARE(gear->mapToScene({0, 0}).x(), gearX);
    }

    void headerAndEscapeReachTheShell() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        // Signals declared in QML have no C++ member pointer, so the spies name them by string.
        QSignalSpy settings(panel.root, SIGNAL(openSettings()));
        QSignalSpy close(panel.root, SIGNAL(closeRequested()));

        click(panel.window.get(), panel.find("settingsButton"));
        QCOMPARE(settings.count(), 1);

        QTest::keyClick(panel.window.get(), Qt::Key_Escape);
        QCOMPARE(close.count(), 1);
    }

    // A button's tip shows once the pointer has rested on it, hides while it is pressed, and goes with the pointer.
    void toolTipShowsWhileThePointerRests() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        QQuickWindow *window = panel.window.get();
        auto *gear = panel.find("settingsButton");
        const QPoint centre = gear->mapToScene(QPointF(gear->width() / 2, gear->height() / 2)).toPoint();
        // The lookup may give null if no tip has been created yet; shown() takes null as not
        // shown, so either case passes.
        QVERIFY(!PanelFixture::shown(PanelFixture::findIn(gear, "toolTip")));

        // From elsewhere: a move to where the pointer already is moves nothing.
        QTest::mouseMove(window, QPoint(2, window->height() - 2));
        QTest::mouseMove(window, centre);
        // The lookup is inside the retried expression so that a tip created during the wait is
        // found too.
        QTRY_VERIFY(PanelFixture::shown(PanelFixture::findIn(gear, "toolTip")));
        // findIn() dereferences the item it starts from, so the tip is fetched only after the wait
        // has proved that it exists.
        QQuickItem *tip = PanelFixture::findIn(gear, "toolTip");
        QCOMPARE(PanelFixture::findIn(tip, "toolTipText")->property("text").toString(), QStringLiteral("Settings"));

        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(!PanelFixture::shown(PanelFixture::findIn(gear, "toolTip")));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre);

        QTest::mouseMove(window, QPoint(4, window->height() - 4));
        QTRY_VERIFY(!PanelFixture::shown(PanelFixture::findIn(gear, "toolTip")));
    }

    // Every symbol the panel draws exists among the resources, the typing indicator's and the
    // banner's included.
    void everySymbolIsFound() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        // This must precede startSlowSend(), which sets a key: only a send without one puts up the
        // banner's error. The second send then brings the typing indicator, so both are in the
        // tree when the symbols are collected.
        panel.state->send(QStringLiteral("no key yet"));
        QVERIFY(startSlowSend(panel, service, QStringLiteral("hello")));

        QList<SymbolImage *> symbols;
        // A std::function because the lambda calls itself, which it can do only through a variable
        // it captures by reference. Hidden items are visited as well.
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (auto *symbol = qobject_cast<SymbolImage *>(item))
                symbols.append(symbol);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(panel.window->contentItem());
        // Without a lower bound the loop below would pass on an empty list.
        QVERIFY(symbols.size() >= 4);
        for (SymbolImage *symbol : symbols)
            QVERIFY2(!SymbolImage::render(symbol->name(), Qt::black, QSize(16, 16)).isNull(),
                     qPrintable(symbol->name()));
        // Lets the held reply arrive before the fixture is torn down.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
    }

    void panelTakesTheChosenSizeAtOnce() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        QCOMPARE(panel.root->size(), QSizeF(380, 500));
        panel.state->setPopoverSize(PopoverSize::Large);
        // No waiting here or below: the size must have changed by the time the setter returns.
        QCOMPARE(panel.root->size(), QSizeF(440, 600));
        panel.state->setPopoverSize(PopoverSize::Small);
        QCOMPARE(panel.root->size(), QSizeF(320, 400));
        // The shell bounds the window by the screen's free area: the content keeps within it.
        panel.window->setMaximumSize(QSize(400, 450));
        // Small fits within 400 x 450, so the new bound changes nothing yet.
        QCOMPARE(panel.root->size(), QSizeF(320, 400));
        panel.state->setPopoverSize(PopoverSize::Large);
        // Large asks for 440 x 600 and each side is cut on its own: the width to 400, the height
        // to 450.
        QCOMPARE(panel.root->size(), QSizeF(400, 450));
    }

    // Which of placeholder, typing indicator and load-more row show, as the conversation changes.
    void rowsFollowTheConversation() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *list = panel.find("messageList");
        auto *placeholder = panel.find("emptyState");
        auto *loadMore = panel.find("loadMoreButton");
        auto *indicator = panel.find("indicatorLoader");
        QVERIFY(list && placeholder && loadMore && indicator);

        // Placeholder and list are always opposites, so one flag covers both. A failing QCOMPARE
        // leaves only the lambda: the test is marked as failed but runs on.
        const auto expect = [&](bool showsPlaceholder, bool loading, bool loadsMore) {
            QCOMPARE(placeholder->isVisible(), showsPlaceholder);
            QCOMPARE(list->isVisible(), !showsPlaceholder);
            QCOMPARE(indicator->property("active").toBool(), loading);
            QCOMPARE(loadMore->isVisible(), loadsMore);
        };

        // Nothing at all.
        expect(true, false, false);

        // A history load that answers with no messages while a reply is awaited: the question stays,
        // the indicator under it.
        QVERIFY(startSlowSend(panel, service, QStringLiteral("hi")));
        expect(false, true, false);
        QVERIFY(service.setState({{"history", QJsonArray()}}));
        QVERIFY(runTask(panel.state->loadHistory()));
        // The one message is the question just sent, which the service's empty history does not
        // contain; the load must not wipe it out.
        QCOMPARE(panel.state->messageCount(), 1);
        expect(false, true, false);
        // With no message at all while it is awaited: only the indicator.
        panel.state->setMessages({});
        expect(false, true, false);
        // The reply has to be in before the next step, or it would be added to the conversation
        // set there and spoil the counts.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);

        // A short conversation: everything visible, nothing to reveal.
        panel.state->setMessages(conversation(5));
        expect(false, false, false);

        // More messages than the window: the row offers the earlier ones.
        panel.state->setMessages(conversation(30));
        // The window starts at 20 messages, so 30 leave 10 hidden.
        expect(false, false, true);

        // A window larger than the conversation after several reveals: the row stays hidden.
        panel.state->setVisibleMessageCount(60);
        expect(false, false, false);
    }

    // One click widens the window from 20 to 40, so 30 messages reveal 10 more rows and 23 reveal
    // 3. The rows stand on either side of the point from which the view restores its place.
    void loadMoreKeepsThePlaceOnlyWhenManyRowsArrive_data() {
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("jumps");
        QTest::newRow("30 messages: 10 more rows") << 30 << true;
        QTest::newRow("23 messages: 3 more rows") << 23 << false;
    }

    void loadMoreKeepsThePlaceOnlyWhenManyRowsArrive() {
        QFETCH(int, messages);
        QFETCH(bool, jumps);
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QList<Message> all = conversation(messages);
        panel.state->setMessages(all);
        auto *chat = panel.find("chatView");
        auto *list = panel.find("messageList");
        auto *loadMore = panel.find("loadMoreButton");

        // Scroll to the oldest visible message, where the row is.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // The end of the list is its oldest message, at the top of the screen. The button must
        // have come fully below the upper edge, or the click would miss it.
        QTRY_VERIFY(PanelFixture::shown(loadMore) && inView(list, loadMore).top() >= 0);
        // The first message inside the window of 20: index 10 ("message 10") of 30, index 3 of 23.
        const Message &firstVisible = all.at(messages - 20);
        click(panel.window.get(), loadMore);

        QCOMPARE(panel.state->visibleMessageCount(), 40);
        if (jumps) {
            // The view remembers this id until it has restored the place. Null and invalid both
            // count as cleared, since a QML property may be reset to null or to undefined.
            QTRY_VERIFY(chat->property("previousFirstMessageId").isNull() ||
                        !chat->property("previousFirstMessageId").isValid());
            QQuickItem *row = nullptr;
            // The assignment is part of the retried condition, so the row is looked up anew on
            // each attempt until the list has built it.
            QTRY_VERIFY((row = rowShowing(list, firstVisible.content)));
            // The message that was first before the click must end up at the upper edge, to within
            // a pixel, with the revealed ones above it.
            QTRY_VERIFY(qAbs(inView(list, row).top()) <= 1);
        } else {
            // With few new rows no jump takes place, and the id stays as it was set.
            QCOMPARE(chat->property("previousFirstMessageId").toString(), idText(firstVisible));
        }
    }

    void viewRestingAtTheBottomStaysThere() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages(conversation(12));
        auto *list = panel.find("messageList");
        // Rows come and go with the list: look them up afresh for every check.
        const auto bottomOf = [&](const QString &content) {
            QQuickItem *row = rowShowing(list, content);
            // -1 stands for a row that is not built. It fails the "> 0" and ">= 0" waits, which
            // therefore also wait for the row to appear.
            return row ? inView(list, row).bottom() : -1.0;
        };
        const auto topOf = [&](const QString &content) {
            QQuickItem *row = rowShowing(list, content);
            return row ? inView(list, row).top() : -1.0;
        };
        QTRY_VERIFY(bottomOf(QStringLiteral("message 11")) > 0);
        // At rest the newest row ends 12 above the list's lower edge; the indicator and the reply
        // are held to the same line further down.
        QTRY_COMPARE(bottomOf(QStringLiteral("message 11")), list->height() - 12);

        QVERIFY(startSlowSend(panel, service, QStringLiteral("one more")));

        // The new message and the typing indicator below it are both in view, at the bottom.
        QTRY_VERIFY(topOf(QStringLiteral("one more")) >= 0);
        QQuickItem *indicator = panel.find("loadingIndicator");
        QVERIFY(indicator);
        QCOMPARE(inView(list, indicator).bottom(), list->height() - 12);
        QVERIFY(bottomOf(QStringLiteral("one more")) <= inView(list, indicator).top());

        // The reply replaces the indicator at the bottom.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
        // Read from the state once loading has ended, when the last message is the reply and no
        // longer the question.
        const QString reply = panel.state->messages().last().content;
        QTRY_COMPARE(bottomOf(reply), list->height() - 12);
    }

    void eachLoadingGetsAFreshIndicator() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));

        QVERIFY(startSlowSend(panel, service, QStringLiteral("first")));
        // A QPointer turns null when its object is deleted, so the wait further down proves that
        // the indicator was destroyed and not merely hidden.
        QPointer<QQuickItem> first = panel.find("loadingIndicator");
        QVERIFY(first);
        QVERIFY(first->property("isAnimating").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
        QTRY_VERIFY(!first);

        QVERIFY(startSlowSend(panel, service, QStringLiteral("second")));
        auto *second = panel.find("loadingIndicator");
        QVERIFY(second);
        QVERIFY(second->property("isAnimating").toBool());
        // The dots begin at half size, each pulse starting on its own.
        for (QQuickItem *dot : PanelFixture::findIn(second, "dots")->childItems()) {
            // The width picks the dots out from the children of the row.
            if (dot->width() == 6)
                QVERIFY(dot->scale() <= 1.0 && dot->scale() >= 0.5);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
    }

    void canSendOnlyWithTextAndWhileIdle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canSend");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces and line breaks") << QStringLiteral("  \n\t \r\n ") << false;
        // Four characters that a plain check for spaces would miss: no-break space, line
        // separator, ideographic space and next line. JavaScript's trim() leaves U+0085 in place
        // while QString::trimmed() removes it, so this row depends on which one decides.
        QTest::newRow("Unicode spaces and separators") << QStringLiteral("\u00a0\u2028\u3000\u0085") << false;
        QTest::newRow("a word among spaces") << QStringLiteral("  hi \n") << true;
    }

    void canSendOnlyWithTextAndWhileIdle() {
        QFETCH(QString, text);
        QFETCH(bool, canSend);
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        // Set as a property because type() cannot produce line breaks or characters outside
        // Latin-1.
        field->setProperty("text", text);
        QCOMPARE(field->property("canSend").toBool(), canSend);
        QCOMPARE(panel.find("sendButton")->isEnabled(), canSend);
    }

    void returnSendsTheTrimmedTextAndEmptiesTheField() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setApiKey(DevService::defaultKey());
        auto *field = panel.find("inputField");
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        // Only the outer white space may go: the line break and the two spaces before "second" are
        // part of the message.
        field->setProperty("text", QStringLiteral(" \n first line\n  second line \n\n"));

        QTest::keyClick(panel.window.get(), Qt::Key_Return);

        // The key is already known, so the send is accepted and the field emptied within the key
        // press.
        QCOMPARE(field->property("text").toString(), QString());
        QVERIFY(panel.state->isLoading());
        QCOMPARE(panel.state->messages().last().content, QStringLiteral("first line\n  second line"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
    }

    // A send refused for lack of a key must not lose what was typed: once a key is set, Return sends it.
    void returnWithoutAKeyKeepsTheTextForTheRetry() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        field->setProperty("text", QStringLiteral("hello"));

        QTest::keyClick(panel.window.get(), Qt::Key_Return);

        QCOMPARE(field->property("text").toString(), QStringLiteral("hello"));
        // A refused message must not show up in the conversation either, or the retry would add it
        // twice.
        QCOMPARE(panel.state->messageCount(), 0);
        QCOMPARE(panel.state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
        QVERIFY(panel.find("errorBanner")->isVisible());

        panel.state->setApiKey(DevService::defaultKey());
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        QTest::keyClick(panel.window.get(), Qt::Key_Return);

        QCOMPARE(field->property("text").toString(), QString());
        QTRY_VERIFY(panel.state->messageCount() > 0);
        QCOMPARE(panel.state->messages().first().content, QStringLiteral("hello"));
    }

    // Return before the stored key has been read: the field waits to learn whether the message was taken,
    // and a second Return meanwhile sends nothing more.
    void returnWhileTheKeyIsReadSendsOnce_data() {
        QTest::addColumn<bool>("keyStored");
        QTest::newRow("key stored: taken") << true;
        QTest::newRow("no key: refused, the text stays") << false;
    }

    void returnWhileTheKeyIsReadSendsOnce() {
        QFETCH(bool, keyStored);
        DevService &service = *m_service;
        // With the answers held, the fixture returns while the key is still being read, which is
        // the moment this test is about.
        PanelFixture panel(popoverQml, service.origin(), QSize(380, 500), PanelFixture::StoredKey::Held);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        if (keyStored)
            panel.harness.secrets->entries.insert(QStringLiteral("kivo_api_key"), DevService::defaultKey());
        auto *field = panel.find("inputField");
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        type(panel.window.get(), "hello");

        QTest::keyClick(panel.window.get(), Qt::Key_Return);
        // The second Return and the "!" arrive while the first send is undecided. The field must
        // ignore both, so that the text it later clears or keeps is exactly what was handed over.
        QTest::keyClick(panel.window.get(), Qt::Key_Return);
        type(panel.window.get(), "!");
        QCOMPARE(field->property("text").toString(), QStringLiteral("hello"));
        // False although the field holds "hello": a pending send blocks another one just as
        // missing text does.
        QVERIFY(!field->property("canSend").toBool());
        QVERIFY(!panel.find("sendButton")->isEnabled());
        QCOMPARE(panel.state->messageCount(), 0);

        panel.harness.secrets->releaseNewestFirst();
        // isSending() is awaited because it covers both outcomes: a refusal ends it without any
        // reply, an accepted send ends it with the reply already in the conversation.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isSending(), 15000);
        // Counts chat requests alone, as the state may send others to the service; each comparison
        // adds 0 or 1.
        const auto chats = [&] {
            int count = 0;
            for (const DevService::Request &request : service.requests())
                count += request.path == QLatin1String("/v0/api/chat");
            return count;
        };
        if (keyStored) {
            QCOMPARE(field->property("text").toString(), QString());
            QCOMPARE(panel.state->messages().first().content, QStringLiteral("hello"));
            // The question and its reply. Had the second Return counted, there would be more
            // messages or a second chat request.
            QCOMPARE(panel.state->messageCount(), 2);
            QCOMPARE(chats(), 1);
        } else {
            QCOMPARE(field->property("text").toString(), QStringLiteral("hello"));
            QCOMPARE(panel.state->errorMessageText(), QStringLiteral("Please configure your API key in Settings"));
            QCOMPARE(panel.state->messageCount(), 0);
            // Without a key nothing at all may reach the service, not just no chat.
            QVERIFY(service.requests().isEmpty());
            QVERIFY(field->property("fieldFocused").toBool());
            QVERIFY(field->property("canSend").toBool());
        }
    }

    void blankTextStaysAndIsNotSent() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        field->setProperty("text", QStringLiteral("  \n "));

        QTest::keyClick(panel.window.get(), Qt::Key_Return);
        // The keypad's Enter is a key code of its own, so handling Return does not cover it.
        QTest::keyClick(panel.window.get(), Qt::Key_Enter, Qt::KeypadModifier);

        QCOMPARE(field->property("text").toString(), QStringLiteral("  \n "));
        // No key is stored here, so a send that got through would have raised the missing-key
        // error; its absence shows that none was tried.
        QVERIFY(!panel.state->showError());
        QCOMPARE(panel.state->messageCount(), 0);
    }

    void shiftReturnBreaksTheLineInsteadOfSending() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        QTRY_VERIFY(field->property("fieldFocused").toBool());

        type(panel.window.get(), "ab");
        QTest::keyClick(panel.window.get(), Qt::Key_Return, Qt::ShiftModifier);
        type(panel.window.get(), "c");

        QCOMPARE(field->property("text").toString(), QStringLiteral("ab\nc"));
        // As there is no key, an attempted send would have shown an error.
        QVERIFY(!panel.state->showError());
    }

    void fieldGrowsToFiveLinesThenScrolls() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        auto *scroll = panel.find("inputScroll");
        auto *area = panel.find("inputArea");
        const auto linesOf = [](int count) { return QStringList(count, QStringLiteral("line")).join(u'\n'); };

        field->setProperty("text", linesOf(1));
        // The height of one line is measured, not assumed, so the test holds with any font. If it
        // is 17, three lines give 51, five give 85, and nine stay at 85.
        const qreal one = scroll->height();
        const qreal rowOfOne = field->implicitHeight();
        field->setProperty("text", linesOf(3));
        QCOMPARE(scroll->height(), 3 * one);
        field->setProperty("text", linesOf(5));
        const qreal five = scroll->height();
        QCOMPARE(five, 5 * one);
        QVERIFY(field->implicitHeight() > rowOfOne);

        field->setProperty("text", linesOf(9));
        QCOMPARE(scroll->height(), five);
        // The text area goes on growing past the visible part, which is what leaves something to
        // scroll.
        QVERIFY(area->height() > five);
    }

    void fieldRefusesInputWhileLoadingAndTakesTheFocusBackAfter() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        auto *field = panel.find("inputField");
        auto *area = panel.find("inputArea");
        QTRY_VERIFY(field->property("fieldFocused").toBool());

        QVERIFY(startSlowSend(panel, service, QStringLiteral("question")));
        // Disabling the area is what makes the typed keys below go nowhere.
        QVERIFY(!area->isEnabled());
        type(panel.window.get(), "typed");
        QCOMPARE(field->property("text").toString(), QString());

        // The user clicks into a bubble meanwhile; the field wins the focus back after the reply.
        QQuickItem *bubble = nullptr;
        QTRY_VERIFY((bubble = rowShowing(panel.find("messageList"), QStringLiteral("question"))));
        click(panel.window.get(), PanelFixture::findIn(bubble, "bubbleText"));
        // Confirms that the focus really is elsewhere, so that its return after the reply is not
        // just the old focus left in place.
        QVERIFY(!field->property("fieldFocused").toBool());

        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
        QTRY_VERIFY(field->property("fieldFocused").toBool());
        QVERIFY(area->isEnabled());
    }
};

// Generates main(), which runs the private slots as tests. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PanelViewsTest)
#include "PanelViewsTest.moc"
