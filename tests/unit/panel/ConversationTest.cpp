#include "DevService.h"
#include "MessageLayout.h"
#include "PanelFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_ThemePlugin)
Q_IMPORT_QML_PLUGIN(KIVO_PanelPlugin)

namespace {

const QByteArray popoverQml = QByteArrayLiteral("import KIVO.Panel\nPopoverView {}");
// The conversation alone, tall enough to show a message of three segments whole; mirrored, as in a right-to-left
// language.
QByteArray tallChatQml(bool mirrored = false) {
    return QByteArrayLiteral("import QtQuick\nimport KIVO.Panel\nChatView { objectName: \"chatView\"; width: 380; "
                             "height: 1400; LayoutMirroring.childrenInherit: true; LayoutMirroring.enabled: ") +
           (mirrored ? "true" : "false") + " }";
}

QString items(int count) {
    QString text;
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("- **Step %1**: run `cmd%1 --flag` and check the output\n").arg(i);
    return text.chopped(1);
}

void collect(QQuickItem *item, const char *objectName, QList<QQuickItem *> &found) {
    if (item->objectName() == QLatin1String(objectName) && PanelFixture::shown(item))
        found << item;
    for (QQuickItem *child : item->childItems())
        collect(child, objectName, found);
}

QList<QQuickItem *> all(const PanelFixture &panel, const char *objectName) {
    QList<QQuickItem *> found;
    collect(panel.window->contentItem(), objectName, found);
    return found;
}

// The row (a segment of a message) that holds the text item, and the message it shows.
QQuickItem *rowOf(QQuickItem *text) {
    return text->parentItem()->parentItem();
}

QQuickItem *rowShowing(const PanelFixture &panel, const QString &content) {
    for (QQuickItem *text : all(panel, "bubbleText")) {
        if (rowOf(text)->property("content").toString() == content)
            return rowOf(text);
    }
    return nullptr;
}

QQuickItem *menuEntry(const PanelFixture &panel, const QString &name) {
    for (QQuickItem *entry : all(panel, "menuEntry")) {
        if (entry->property("modelData").toString() == name)
            return entry;
    }
    return nullptr;
}

void click(QQuickWindow *window, QQuickItem *item, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, button, Qt::NoModifier, centre.toPoint());
}

QString description(QQuickItem *item) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(not accessible)");
}

QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

// A message of lines of 20 units, which segments of 24 lines each cut into count / 24 + 1 segments.
QString lines(int count, const QString &separator) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("line %1 of the reply").arg(i, 2, 10, QChar(u'0'));
    return list.join(separator);
}

// The text items that show a message's segments, in the message's order, by their text; null for a segment not
// in view.
QList<QQuickItem *> segmentTexts(const PanelFixture &panel, const QString &content) {
    QList<QQuickItem *> texts;
    const QList<QQuickItem *> shown = all(panel, "bubbleText");
    for (const MessageLayout::Segment &segment : MessageLayout::segments(content, MessageLayout::codeBlocks(content))) {
        const QString text = content.sliced(segment.start, segment.length);
        const auto found = std::ranges::find_if(shown, [&](QQuickItem *item) {
            return rowOf(item)->property("content").toString() == content &&
                   rowOf(item)->property("segmentText").toString() == text;
        });
        texts << (found == shown.end() ? nullptr : *found);
    }
    return texts;
}

// The scene point just right of where a position of a text item starts, halfway down its line.
QPoint pointAt(QQuickItem *text, int position) {
    QRectF place;
    QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, place), Q_ARG(int, position));
    return text->mapToScene(QPointF(place.x() + 1, place.center().y())).toPoint();
}

// A mouse event sent to the window as it stands: unlike QTest's, a press that follows a release at once makes a
// double click, so that a drag can follow a double or a triple click.
void sendMouse(QQuickWindow *window, QEvent::Type type, QPoint point) {
    const bool held =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    QMouseEvent event(type, point, window->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

// Reading and taking text out of the conversation: copying a message, a code block or a selection, the keyboard's
// way through the messages, and what a screen reader is told.
class ConversationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DevService> m_service;

private Q_SLOTS:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        m_service = std::make_unique<DevService>();
        QVERIFY2(m_service->isRunning(), qPrintable(m_service->errorString()));
    }

    void init() {
        QVERIFY2(m_service->reset(), qPrintable(m_service->errorString()));
        QGuiApplication::clipboard()->clear();
    }

    // Shift+Tab from the field reaches the newest message; the arrows, Home and End go from message to message;
    // Ctrl+C and the Menu key act on the focused message; Escape goes back to the field without closing the panel,
    // and Tab in the field moves on.
    void keyboardReachesEveryMessage() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = QStringLiteral("Here:\n```sh\nls -l\n```\n") + items(40);
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("first")),
                                  Message::make(Message::Role::Assistant, reply),
                                  Message::make(Message::Role::User, QStringLiteral("third"))});
        QSignalSpy close(panel.root, SIGNAL(closeRequested()));
        auto *input = panel.find("inputArea");
        auto *list = panel.find("messageList");
        auto *chat = panel.find("chatView");
        QTRY_VERIFY(input->hasActiveFocus());
        QWindow *window = panel.window.get();
        const auto focused = [&] { return chat->property("focusedId").toString(); };
        // The focused message, once its row is in view.
        const auto focusedContent = [&] {
            auto *row = list->property("currentItem").value<QQuickItem *>();
            if (!row || !row->hasActiveFocus())
                return QString();
            const QRectF place = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
            return place.bottom() > 0 && place.top() < list->height() ? row->property("content").toString()
                                                                      : QStringLiteral("(out of view)");
        };

        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(focusedContent(), QStringLiteral("third"));
        QVERIFY(!focused().isEmpty());
        QTRY_VERIFY(PanelFixture::shown(PanelFixture::findIn(rowShowing(panel, QStringLiteral("third")), "focusRing")));
        QVERIFY(
            PanelFixture::shown(PanelFixture::findIn(rowShowing(panel, QStringLiteral("third")), "copyMessageButton")));

        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(focusedContent(), reply);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), reply);
        QVERIFY(PanelFixture::shown(panel.find("copiedNote")));
        QCOMPARE(description(input), QStringLiteral("Copied"));

        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(focusedContent(), QStringLiteral("first"));
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_COMPARE(focusedContent(), QStringLiteral("first"));
        QTest::keyClick(window, Qt::Key_End);
        QTRY_COMPARE(focusedContent(), QStringLiteral("third"));
        QTest::keyClick(window, Qt::Key_Home);
        QTRY_COMPARE(focusedContent(), QStringLiteral("first"));
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(focusedContent(), reply);

        // The Menu key opens the focused message's menu; Up and Return choose "Copy message" ("Copy" has
        // nothing to copy and is passed over).
        QTest::keyClick(window, Qt::Key_Menu);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Up);
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(clipboard(), reply);
        QTRY_VERIFY(!PanelFixture::shown(panel.find("contextMenu")));
        QTRY_COMPARE(focusedContent(), reply);
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!PanelFixture::shown(panel.find("contextMenu")));
        QTRY_COMPARE(focusedContent(), reply);

        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(input->hasActiveFocus());
        QCOMPARE(close.count(), 0);

        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_VERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("text").toString(), QString());
        QTest::keyClick(window, Qt::Key_Escape);
    }

    // With a screen reader running, the accessibility bridge takes each key press and hands it back to the window
    // as a posted event. For those Qt offers a shortcut's key only to the focused item, not to the items around it:
    // Escape from a message still goes back to the field, and Return in the menu runs its entry rather than sending
    // the message typed in the field.
    void keysHandedBackByTheAccessibilityBridgeStayInTheConversation() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("first")),
                                  Message::make(Message::Role::Assistant, QStringLiteral("second"))});
        QSignalSpy close(panel.root, SIGNAL(closeRequested()));
        QSignalSpy sending(panel.state.get(), &AppState::isSendingChanged);
        auto *input = panel.find("inputArea");
        auto *list = panel.find("messageList");
        QTRY_VERIFY(input->hasActiveFocus());
        panel.find("inputField")->setProperty("text", QStringLiteral("typed, not sent yet"));
        QWindow *window = panel.window.get();
        const auto handBack = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QCoreApplication::sendEvent(window, &release);
        };

        handBack(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(list->hasActiveFocus());
        handBack(Qt::Key_Menu);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        handBack(Qt::Key_Return);
        QCOMPARE(clipboard(), QStringLiteral("second"));
        QTRY_VERIFY(!PanelFixture::shown(panel.find("contextMenu")));
        QTRY_VERIFY(list->hasActiveFocus());
        QCOMPARE(sending.count(), 0);

        handBack(Qt::Key_Escape);
        QTRY_VERIFY(input->hasActiveFocus());
        QCOMPARE(close.count(), 0);
        QCOMPARE(input->property("text").toString(), QStringLiteral("typed, not sent yet"));
        handBack(Qt::Key_Escape);
        QCOMPARE(close.count(), 1);
    }

    // From a reply taller than the view, just arrived, Up brings the question above it into view.
    void upFromALongReplyShowsTheQuestion() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setApiKey(DevService::defaultKey());
        panel.state->setMessages({Message::make(Message::Role::Assistant, QStringLiteral("Hello!"))});
        QVERIFY(service.script(
            {.path = QStringLiteral("/v0/api/chat"),
             .body =
                 QJsonDocument(QJsonObject{{"success", true},
                                           {"data", QJsonObject{{"response", items(60)},
                                                                {"metadata", QJsonObject{{"tools_used", QJsonArray{}}}},
                                                                {"tier", "balanced"}}}})
                     .toJson()}));
        panel.state->send(QStringLiteral("steps?"));
        auto *list = panel.find("messageList");
        QWindow *window = panel.window.get();
        QTRY_VERIFY_WITH_TIMEOUT(!panel.state->isLoading(), 15000);
        QTRY_VERIFY(panel.find("inputArea")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Up);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = list->property("currentItem").value<QQuickItem *>()) &&
                    row->property("content").toString() == QStringLiteral("steps?"));
        QTRY_VERIFY2(row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height())).top() >= 0,
                     qPrintable(QString::number(row->mapRectToItem(list, QRectF(0, 0, 1, 1)).top())));
    }

    // "Load earlier messages" is reached from the oldest message shown, and Down leads back.
    void keyboardReachesLoadEarlierMessages() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        QList<Message> messages;
        for (int i = 0; i < 25; ++i)
            messages.append(Message::make(Message::Role::User, QStringLiteral("message %1").arg(i)));
        panel.state->setMessages(messages);
        QWindow *window = panel.window.get();
        QTRY_VERIFY(panel.find("inputArea")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_Home);
        QTest::keyClick(window, Qt::Key_Up);
        auto *loadMore = panel.find("loadMoreButton");
        QTRY_VERIFY(loadMore->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Down);
        QTRY_COMPARE(panel.find("chatView")->property("focusedId").toString(),
                     messages.at(5).id.toString(QUuid::WithoutBraces));
        QTest::keyClick(window, Qt::Key_Up);
        QTRY_VERIFY(loadMore->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Space);
        QTRY_COMPARE(panel.state->visibleMessageCount(), 40);
    }

    // "Copy code" copies the block without its fences and language word; the code is set in the desktop's
    // fixed-width font.
    void copyCodeCopiesTheBlock_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("code");
        QTest::newRow("a block between prose")
            << QStringLiteral("Try:\n```sh\nls -l\necho hi\n```\nDone.") << QStringLiteral("ls -l\necho hi");
        QTest::newRow("CR LF line breaks") << QStringLiteral("```py\r\nprint(1)\r\n```") << QStringLiteral("print(1)");
        QTest::newRow("a block of several segments")
            << QStringLiteral("```\n") + QStringLiteral("line\n").repeated(39) + QStringLiteral("line\n```")
            << QStringLiteral("line\n").repeated(39) + QStringLiteral("line");
    }

    void copyCodeCopiesTheBlock() {
        QFETCH(QString, content);
        QFETCH(QString, code);
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages({Message::make(Message::Role::Assistant, content)});
        auto *list = panel.find("messageList");
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *button = nullptr;
        QTRY_VERIFY(!all(panel, "copyCodeButton").isEmpty());
        button = all(panel, "copyCodeButton").constFirst();
        QCOMPARE(button->property("accessibleName").toString(), QStringLiteral("Copy code"));
        // The text of the row that holds the button.
        QQuickItem *codeText = nullptr;
        for (QQuickItem *up = button->parentItem(); up && !codeText; up = up->parentItem())
            codeText = PanelFixture::findIn(up, "bubbleText");
        QVERIFY(codeText);
        QVERIFY(QFontInfo(codeText->property("font").value<QFont>()).fixedPitch());

        click(panel.window.get(), button);
        QCOMPARE(clipboard(), code);
        QVERIFY(PanelFixture::shown(panel.find("copiedNote")));
    }

    // A line of code too long for the bubble wraps, and each line it goes on in carries a mark; short lines and
    // prose carry none.
    void wrappedCodeLinesAreMarked_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("marked");
        QTest::newRow("a long line of code")
            << QStringLiteral("```\n") + QString(200, u'x') + QStringLiteral("\nok\n```") << true;
        QTest::newRow("short lines of code") << QStringLiteral("```\nok\nfine\n```") << false;
        QTest::newRow("a long line of prose") << QStringLiteral("word ").repeated(60) << false;
    }

    void wrappedCodeLinesAreMarked() {
        QFETCH(QString, content);
        QFETCH(bool, marked);
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages({Message::make(Message::Role::Assistant, content)});
        QTRY_VERIFY(panel.find("bubbleText"));
        if (marked)
            QTRY_VERIFY(all(panel, "wrapMark").size() >= 3);
        else
            QCOMPARE(all(panel, "wrapMark").size(), 0);
    }

    // "Select All" in the menu selects the whole message, over all of its segments, and "Copy" then copies all of
    // it; a selection made with the mouse copies itself alone.
    // "Copy message" shows beside the bubble under the pointer, only there, and copies that message whole.
    void copyMessageShowsOnHoverAndCopiesTheMessage() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("question")),
                                  Message::make(Message::Role::Assistant, QStringLiteral("the **answer**"))});
        QQuickWindow *window = panel.window.get();
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = rowShowing(panel, QStringLiteral("the **answer**"))));
        const auto buttonsShown = [&] {
            const QList<QQuickItem *> buttons = all(panel, "copyMessageButton");
            return int(std::count_if(buttons.begin(), buttons.end(), PanelFixture::shown));
        };
        QCOMPARE(buttonsShown(), 0);

        QTest::mouseMove(window, QPoint(2, 2));
        QTest::mouseMove(window, row->mapToScene(QPointF(20, row->height() / 2)).toPoint());
        QQuickItem *button = nullptr;
        QTRY_VERIFY((button = PanelFixture::findIn(row, "copyMessageButton")));
        QVERIFY(PanelFixture::shown(button));
        QCOMPARE(buttonsShown(), 1);
        click(window, button);
        QCOMPARE(clipboard(), QStringLiteral("the **answer**"));

        QTest::mouseMove(window, QPoint(window->width() - 2, 2));
        QTRY_COMPARE(buttonsShown(), 0);
    }

    void selectAllAndCopyTakeTheWholeMessage() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = items(60);
        panel.state->setMessages({Message::make(Message::Role::Assistant, reply)});
        QWindow *window = panel.window.get();
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = panel.find("bubbleText")));

        click(panel.window.get(), text, Qt::RightButton);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        QVERIFY(!menuEntry(panel, QStringLiteral("Copy"))->property("available").toBool());
        click(panel.window.get(), menuEntry(panel, QStringLiteral("Select All")));
        QTRY_VERIFY(!PanelFixture::shown(panel.find("contextMenu")));
        for (QQuickItem *segment : all(panel, "bubbleText"))
            QCOMPARE(segment->property("selectedText").toString().size(), segment->property("text").toString().size());

        click(panel.window.get(), text, Qt::RightButton);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        click(panel.window.get(), menuEntry(panel, QStringLiteral("Copy")));
        QCOMPARE(clipboard(), reply);

        // A press in the text ends the whole selection; a selection of a few words copies itself with Ctrl+C.
        click(panel.window.get(), text);
        QTRY_COMPARE(text->property("selectedText").toString(), QString());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pointAt(text, 2));
        QTest::mouseMove(window, pointAt(text, 10));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, pointAt(text, 10));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), text->property("text").toString().mid(2, 8));
    }

    // A press in another message's text takes the keyboard's place, and its ring, from the message focused before;
    // the Menu key then opens the menu of the message with the selection.
    void aPressInAnotherMessageTakesTheKeyboardsPlace() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setMessages({Message::make(Message::Role::Assistant, QStringLiteral("an answer to select from")),
                                  Message::make(Message::Role::User, QStringLiteral("third"))});
        QWindow *window = panel.window.get();
        QTRY_VERIFY(panel.find("inputArea")->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QQuickItem *ring = nullptr;
        QTRY_VERIFY((ring = PanelFixture::findIn(rowShowing(panel, QStringLiteral("third")), "focusRing")));
        QTRY_VERIFY(PanelFixture::shown(ring));

        QQuickItem *text =
            rowShowing(panel, QStringLiteral("an answer to select from"))->property("textItem").value<QQuickItem *>();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pointAt(text, 3));
        QTest::mouseMove(window, pointAt(text, 9));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, pointAt(text, 9));
        QTRY_VERIFY(!PanelFixture::shown(ring));
        QCOMPARE(panel.find("chatView")->property("focusedId").toString(), QString());

        QTest::keyClick(window, Qt::Key_Menu);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        QVERIFY(menuEntry(panel, QStringLiteral("Copy"))->property("available").toBool());
        click(panel.window.get(), menuEntry(panel, QStringLiteral("Copy message")));
        QCOMPARE(clipboard(), QStringLiteral("an answer to select from"));
    }

    // A drag from one segment of a message into others selects continuously over them, held to that message;
    // Ctrl+C and the menu's "Copy" copy exactly that part of the message, with its own line breaks between the
    // segments.
    void dragSelectsAcrossTheSegmentsOfOneMessage_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("fromSegment");
        QTest::addColumn<int>("fromPosition");
        // -1: into the newer message below; -2: into the older one above.
        QTest::addColumn<int>("toSegment");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("mirrored");
        const QString lf = QStringLiteral("\n");
        const QString crLf = QStringLiteral("\r\n");
        // The segments start at lines 1, 25 and 49; a line and its LF are 21 units long, with a CR LF 22.
        QTest::newRow("within one segment") << lf << 0 << 3 << 0 << 30 << 3 << 30 << false;
        QTest::newRow("over three segments") << lf << 0 << 5 << 2 << 4 << 5 << 48 * 21 + 4 << false;
        QTest::newRow("backwards over two") << lf << 1 << 7 << 0 << 12 << 12 << 24 * 21 + 7 << false;
        QTest::newRow("CR LF breaks") << crLf << 0 << 5 << 1 << 4 << 5 << 24 * 22 + 4 << false;
        QTest::newRow("past the message's end") << lf << 1 << 2 << -1 << 0 << 24 * 21 + 2 << 52 * 21 - 1 << false;
        QTest::newRow("over three segments, mirrored") << lf << 0 << 5 << 2 << 4 << 5 << 48 * 21 + 4 << true;
        QTest::newRow("past its start") << lf << 1 << 2 << -2 << 0 << 0 << 24 * 21 + 2 << false;
    }

    void dragSelectsAcrossTheSegmentsOfOneMessage() {
        QFETCH(QString, separator);
        QFETCH(int, fromSegment);
        QFETCH(int, fromPosition);
        QFETCH(int, toSegment);
        QFETCH(int, toPosition);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, mirrored);
        PanelFixture panel(tallChatQml(mirrored), QStringLiteral("http://127.0.0.1:9"), QSize(380, 1400));
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = lines(52, separator);
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("before")),
                                  Message::make(Message::Role::Assistant, reply),
                                  Message::make(Message::Role::User, QStringLiteral("after"))});
        QQuickWindow *window = panel.window.get();
        QList<QQuickItem *> texts;
        QTRY_VERIFY((texts = segmentTexts(panel, reply)).size() == 3 && !texts.contains(nullptr));
        QTRY_VERIFY(rowShowing(panel, QStringLiteral("before")) && rowShowing(panel, QStringLiteral("after")));
        // The reply's bubble stands on the right in a mirrored panel.
        QCOMPARE(rowOf(texts[0])->property("onRight").toBool(), mirrored);

        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pointAt(texts[fromSegment], fromPosition));
        QPoint to;
        if (toSegment == -1)
            to = rowShowing(panel, QStringLiteral("after"))->mapToScene(QPointF(200, 30)).toPoint();
        else if (toSegment == -2)
            to = rowShowing(panel, QStringLiteral("before"))->mapToScene(QPointF(200, 10)).toPoint();
        else
            to = pointAt(texts[toSegment], toPosition);
        // On the way, through the segments between.
        QTest::mouseMove(window, (pointAt(texts[fromSegment], fromPosition) + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);

        const QString expected = reply.mid(start, end - start);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), expected);
        // Every segment shows its part of the selection.
        QString shown;
        for (int i = 0; i < texts.size(); ++i) {
            const QString part = texts[i]->property("selectedText").toString();
            if (!part.isEmpty() && !shown.isEmpty())
                shown += u'\n';
            shown += part;
        }
        QCOMPARE(shown.replace(QChar::ParagraphSeparator, u'\n'),
                 QString(expected).replace(separator, QStringLiteral("\n")));

        QGuiApplication::clipboard()->clear();
        click(window, texts[1], Qt::RightButton);
        QTRY_VERIFY(PanelFixture::shown(panel.find("contextMenu")));
        QVERIFY(menuEntry(panel, QStringLiteral("Copy"))->property("available").toBool());
        click(window, menuEntry(panel, QStringLiteral("Copy")));
        QCOMPARE(clipboard(), expected);
    }

    // A double click selects a word, a triple click its line, and Shift+click moves the selection's end, over
    // segments too.
    void clicksSelectWordsLinesAndExtend() {
        PanelFixture panel(tallChatQml(), QStringLiteral("http://127.0.0.1:9"), QSize(380, 1400));
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = lines(52, QStringLiteral("\n"));
        panel.state->setMessages({Message::make(Message::Role::Assistant, reply)});
        QQuickWindow *window = panel.window.get();
        QList<QQuickItem *> texts;
        QTRY_VERIFY((texts = segmentTexts(panel, reply)).size() == 3 && !texts.contains(nullptr));
        // "reply" in the third line.
        const QPoint word = pointAt(texts[0], 2 * 21 + 16);

        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, word);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("reply"));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, word);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral("line 03 of the reply"));

        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pointAt(texts[0], 3));
        QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, pointAt(texts[1], 4));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), reply.mid(3, 24 * 21 + 4 - 3));
        QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, pointAt(texts[2], 1));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), reply.mid(3, 48 * 21 + 1 - 3));
    }

    // A drag that follows a double click grows by whole words, one that follows a triple click by whole lines, over
    // the segments of the message and back from where it started.
    void aDragAfterADoubleOrTripleClickGrowsByWordsOrLines_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("fromSegment");
        QTest::addColumn<int>("fromPosition");
        QTest::addColumn<int>("toSegment");
        QTest::addColumn<int>("toPosition");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // Lines of 20 units and a line break: segment 1 starts at line 25, offset 504. "reply" of line 3 is 57 to 62,
        // "25" of line 25 is 509 to 511.
        QTest::newRow("words, onward") << 2 << 0 << 2 * 21 + 17 << 1 << 6 << 57 << 511;
        QTest::newRow("words, back") << 2 << 1 << 6 << 0 << 2 * 21 + 17 << 57 << 511;
        QTest::newRow("lines, onward") << 3 << 0 << 2 * 21 + 17 << 1 << 6 << 42 << 524;
        QTest::newRow("lines, back") << 3 << 1 << 6 << 0 << 2 * 21 + 17 << 42 << 524;
    }

    void aDragAfterADoubleOrTripleClickGrowsByWordsOrLines() {
        QFETCH(int, clicks);
        QFETCH(int, fromSegment);
        QFETCH(int, fromPosition);
        QFETCH(int, toSegment);
        QFETCH(int, toPosition);
        QFETCH(int, start);
        QFETCH(int, end);
        PanelFixture panel(tallChatQml(), QStringLiteral("http://127.0.0.1:9"), QSize(380, 1400));
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = lines(52, QStringLiteral("\n"));
        panel.state->setMessages({Message::make(Message::Role::Assistant, reply)});
        QQuickWindow *window = panel.window.get();
        QList<QQuickItem *> texts;
        QTRY_VERIFY((texts = segmentTexts(panel, reply)).size() == 3 && !texts.contains(nullptr));

        const QPoint from = pointAt(texts[fromSegment], fromPosition);
        sendMouse(window, QEvent::MouseButtonPress, from);
        for (int click = 1; click < clicks; ++click) {
            sendMouse(window, QEvent::MouseButtonRelease, from);
            sendMouse(window, QEvent::MouseButtonPress, from);
            if (click == 1)
                sendMouse(window, QEvent::MouseButtonDblClick, from);
        }
        const QPoint to = pointAt(texts[toSegment], toPosition);
        for (int step = 1; step <= 4; ++step)
            sendMouse(window, QEvent::MouseMove, from + (to - from) * step / 4);
        sendMouse(window, QEvent::MouseButtonRelease, to);

        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), reply.mid(start, end - start));
    }

    // A drag held at the list's top edge scrolls it, so that a selection longer than the view can be made; the
    // selection outlives its rows as they scroll out of view and back; a press elsewhere ends it, after which
    // Ctrl+C on a focused message copies the message whole again.
    void selectionOutlivesScrollingAndEndsWithAPressElsewhere() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = lines(60, QStringLiteral("\n"));
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("question")),
                                  Message::make(Message::Role::Assistant, reply)});
        QQuickWindow *window = panel.window.get();
        auto *list = panel.find("messageList");
        // A segment's text item while its row is in view.
        const auto segment = [&](int index) -> QQuickItem * {
            QQuickItem *text = segmentTexts(panel, reply).at(index);
            if (!text)
                return nullptr;
            const QRectF place = text->mapRectToItem(list, QRectF(0, 0, text->width(), text->height()));
            return place.bottom() > 0 && place.top() < list->height() ? text : nullptr;
        };
        QTRY_VERIFY(segment(2) && !segment(0));

        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, pointAt(segment(2), 3));
        const QPoint top = list->mapToScene(QPointF(list->width() / 2, 2)).toPoint();
        QTest::mouseMove(window, top);
        QTRY_VERIFY(list->property("atYBeginning").toBool());
        const QPoint start = pointAt(segment(0), 5);
        QTest::mouseMove(window, start);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start);
        const QString expected = reply.mid(5, 48 * 21 + 3 - 5);
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), expected);

        // Row 0, the newest, rests at the bottom: the list begins there.
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY(!segment(0));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(segment(0));
        QTRY_COMPARE(segment(0)->property("selectedText").toString().replace(QChar::ParagraphSeparator, u'\n'),
                     rowOf(segment(0))->property("segmentText").toString().mid(5));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), expected);

        // Beside the bubble, in the room the other side keeps free.
        const QPoint beside = segment(0)->mapToScene(QPointF(segment(0)->width() + 30, 10)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, beside);
        QTRY_COMPARE(segment(0)->property("selectedText").toString(), QString());

        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pointAt(segment(0), 2));
        QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, pointAt(segment(0), 9));
        QTRY_COMPARE(segment(0)->property("selectedText").toString(), reply.mid(2, 7));
        click(window, panel.find("inputArea"));
        QTRY_COMPARE(segment(0)->property("selectedText").toString(), QString());
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), reply);
    }

    // A finger that drags over a message's text selects nothing: a finger is for scrolling, as over a text item.
    void aFingerDoesNotSelect() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = lines(60, QStringLiteral("\n"));
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("question")),
                                  Message::make(Message::Role::Assistant, reply)});
        QQuickWindow *window = panel.window.get();
        QTRY_VERIFY(segmentTexts(panel, reply).constLast() != nullptr);

        QPointingDevice *finger = QTest::createTouchDevice();
        QQuickItem *text = segmentTexts(panel, reply).constLast();
        QPoint point = pointAt(text, 3);
        QTest::touchEvent(window, finger).press(0, point, window);
        for (int step = 0; step < 10; ++step) {
            point.ry() += 15;
            QTest::touchEvent(window, finger).move(0, point, window);
        }
        QTest::touchEvent(window, finger).release(0, point, window);
        QCoreApplication::processEvents();

        for (QQuickItem *shown : segmentTexts(panel, reply)) {
            if (shown)
                QCOMPARE(shown->property("selectedText").toString(), QString());
        }
    }

    // A reply that lands while the panel is open, and an error, are told through the field's description, which
    // the next key clears.
    void repliesAndErrorsAreAnnounced() {
        DevService &service = *m_service;
        PanelFixture panel(popoverQml, service.origin());
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        panel.state->setApiKey(DevService::defaultKey());
        auto *input = panel.find("inputArea");
        const QString reply = u'a' + QStringLiteral("\U0001F600").repeated(150) + QString(500, u'x');
        QVERIFY(service.script(
            {.path = QStringLiteral("/v0/api/chat"),
             .body =
                 QJsonDocument(QJsonObject{{"success", true},
                                           {"data", QJsonObject{{"response", reply},
                                                                {"metadata", QJsonObject{{"tools_used", QJsonArray{}}}},
                                                                {"tier", "balanced"}}}})
                     .toJson()}));
        panel.state->send(QStringLiteral("hello"));
        // The 300th unit is the first half of an emoji: the cut leaves the emoji out rather than split it.
        QTRY_COMPARE_WITH_TIMEOUT(description(input), QStringLiteral("KIVO replied: ") + reply.left(299), 15000);
        QTRY_VERIFY(input->hasActiveFocus());
        QTest::keyClick(panel.window.get(), Qt::Key_A);
        QCOMPARE(description(input), QString());

        QVERIFY(service.script(
            {.path = QStringLiteral("/v0/api/chat"),
             .body = QJsonDocument(QJsonObject{{"success", false}, {"error", QJsonObject{{"message", "Resting"}}}})
                         .toJson()}));
        panel.state->send(QStringLiteral("again"));
        QTRY_COMPARE_WITH_TIMEOUT(description(input), QStringLiteral("Error: Failed to send message: Resting"), 15000);
    }

    // The conversation is one list named "Conversation" whose items are the messages, named by their whole text
    // and described by their sender.
    void eachMessageIsOneListItem() {
        PanelFixture panel(popoverQml);
        QVERIFY2(panel.ok(), qPrintable(panel.errors));
        const QString reply = items(60);
        panel.state->setMessages({Message::make(Message::Role::User, QStringLiteral("steps?")),
                                  Message::make(Message::Role::Assistant, reply)});
        auto *list = panel.find("messageList");
        QAccessibleInterface *conversation = QAccessible::queryAccessibleInterface(list);
        QVERIFY(conversation);
        QCOMPARE(conversation->role(), QAccessible::List);
        QCOMPARE(conversation->text(QAccessible::Name), QStringLiteral("Conversation"));
        QStringList names;
        QStringList senders;
        QTRY_VERIFY(rowShowing(panel, reply));
        for (int i = 0; i < conversation->childCount(); ++i) {
            QAccessibleInterface *child = conversation->child(i);
            if (child->role() != QAccessible::ListItem)
                continue;
            names << child->text(QAccessible::Name);
            senders << child->text(QAccessible::Description);
        }
        QVERIFY2(names.contains(reply), qPrintable(names.join(u'|').left(300)));
        QCOMPARE(std::ranges::count(names, reply), 1);
        QCOMPARE(senders.at(names.indexOf(reply)), QStringLiteral("KIVO"));
    }
};

QTEST_MAIN(ConversationTest)
#include "ConversationTest.moc"
