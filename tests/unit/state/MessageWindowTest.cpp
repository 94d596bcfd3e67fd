/*
 * Checks MessageWindow, which keeps a whole conversation, shows the newest part of it and tells
 * observers about changes. One table test works out which messages are visible for a given size,
 * and another applies one change per row and compares the signals heard, in order, with those
 * expected. A last test looks at the list from inside the signals, to show that each pair encloses
 * the change. The model behind the list view depends on that order.
 */
#include "MessageWindow.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Even numbers are the user's and odd ones the assistant's. Each call makes new messages, so two
// conversations of the same length have the same texts but do not count as the same list.
QList<Message> conversation(int count) {
    QList<Message> messages;
    for (int i = 0; i < count; ++i) {
        messages.append(
            Message::make(i % 2 ? Message::Role::Assistant : Message::Role::User, QStringLiteral("m%1").arg(i)));
    }
    return messages;
}

// One row of the table: the window to start from, the call to make on it, the signals expected in
// exact order, and the size expected afterwards. An empty "heard" means that the call must stay
// silent.
struct Change {
    const char *name;
    int messages;
    int count;
    std::function<void(MessageWindow &)> apply;
    QStringList heard;
    int countAfter;
};

// Starting from a window of `messages` messages showing `count`.
const QList<Change> &changes() {
    // Static, so the rows and their names stay valid from the data function to the test. Replacing
    // both list and size gives no "resized", only "countChanged" at the end, since "replaced"
    // already covers the rows. A size of -5 counts as 0: it is a change from 20, but none from 0.
    static const QList<Change> table{
        {"append",
         3,
         20,
         [](MessageWindow &w) { w.append(Message::make(Message::Role::User, QStringLiteral("x"))); },
         {"aboutToAppend", "appended", "messagesChanged"},
         20},
        {"wider window",
         60,
         20,
         [](MessageWindow &w) { w.setVisibleMessageCount(40); },
         {"resized", "countChanged"},
         40},
        {"same window", 60, 20, [](MessageWindow &w) { w.setVisibleMessageCount(20); }, {}, 20},
        {"negative window",
         60,
         20,
         [](MessageWindow &w) { w.setVisibleMessageCount(-5); },
         {"resized", "countChanged"},
         0},
        {"negative window when empty", 60, 0, [](MessageWindow &w) { w.setVisibleMessageCount(-5); }, {}, 0},
        {"same list", 5, 20, [](MessageWindow &w) { w.setMessages(w.messages()); }, {}, 20},
        {"other list",
         5,
         40,
         [](MessageWindow &w) { w.setMessages(conversation(5)); },
         {"aboutToReplace", "replaced", "messagesChanged"},
         40},
        {"replace, same list, other size",
         60,
         40,
         [](MessageWindow &w) { w.replace(w.messages(), 20); },
         {"resized", "countChanged"},
         20},
        {"replace, other list, other size",
         60,
         40,
         [](MessageWindow &w) { w.replace(conversation(60), 20); },
         {"aboutToReplace", "replaced", "messagesChanged", "countChanged"},
         20},
        {"replace, other list, same size",
         60,
         20,
         [](MessageWindow &w) { w.replace(conversation(60), 20); },
         {"aboutToReplace", "replaced", "messagesChanged"},
         20},
        {"replace, same of both", 60, 20, [](MessageWindow &w) { w.replace(w.messages(), 20); }, {}, 20},
    };
    return table;
}

} // namespace

// The conversation and how much of it is shown, and what observers hear of each change.
class MessageWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // firstShown is the number of messages less the window size, and never below 0: 60 with a
    // window of 20 gives 40, and 5 with 20 gives 0. An empty window over 3 messages gives 3, which
    // is past the last one.
    void showsTheNewestMessages_data() {
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstShown");

        QTest::newRow("more than the window") << 60 << 20 << 40;
        QTest::newRow("fewer than the window") << 5 << 20 << 0;
        QTest::newRow("exactly the window") << 20 << 20 << 0;
        QTest::newRow("window beyond the list") << 60 << 80 << 0;
        QTest::newRow("empty window") << 3 << 0 << 3;
        QTest::newRow("negative window") << 3 << -5 << 3;
        QTest::newRow("no messages") << 0 << 20 << 0;
    }

    void showsTheNewestMessages() {
        QFETCH(int, messages);
        QFETCH(int, count);
        QFETCH(int, firstShown);
        const QList<Message> all = conversation(messages);

        // Set at creation and set later, the same window.
        MessageWindow created(count);
        created.setMessages(all);
        MessageWindow changed(20);
        changed.setMessages(all);
        changed.setVisibleMessageCount(count);

        for (const MessageWindow *window : {&created, &changed}) {
            // A negative size is kept as 0, not as the number given.
            QCOMPARE(window->visibleMessageCount(), std::max(count, 0));
            QCOMPARE(window->messages(), all);
            // sliced() accepts a start equal to the length and then returns an empty list, which
            // is what the rows with an empty or negative window expect.
            QCOMPARE(window->visibleMessages(), all.sliced(firstShown));
        }
    }

    void tellsWhatChanged_data() {
        QTest::addColumn<int>("row");
        // Only the row number goes through the data column, as Change is not a type that QVariant
        // knows; the test looks the row up in the table again.
        for (int row = 0; row < changes().size(); ++row) {
            QTest::newRow(changes()[row].name) << row;
        }
    }

    void tellsWhatChanged() {
        QFETCH(int, row);
        const Change &change = changes()[row];
        MessageWindow window(change.count);
        // Filled before the observers are connected, so that the starting state is not part of
        // what is heard.
        window.setMessages(conversation(change.messages));
        QStringList heard;
        // Makes one slot per signal. The name is captured by value because the parameter is gone
        // once note() returns, whereas the list is shared by reference among all the slots.
        const auto note = [&heard](const char *name) {
            return [&heard, name] { heard.append(QString::fromLatin1(name)); };
        };
        connect(&window, &MessageWindow::aboutToAppend, this, note("aboutToAppend"));
        connect(&window, &MessageWindow::appended, this, note("appended"));
        connect(&window, &MessageWindow::aboutToReplace, this, note("aboutToReplace"));
        connect(&window, &MessageWindow::replaced, this, note("replaced"));
        connect(&window, &MessageWindow::visibleMessageCountResized, this, note("resized"));
        connect(&window, &MessageWindow::messagesChanged, this, note("messagesChanged"));
        connect(&window, &MessageWindow::visibleMessageCountChanged, this, note("countChanged"));

        change.apply(window);

        QCOMPARE(heard, change.heard);
        QCOMPARE(window.visibleMessageCount(), change.countAfter);
    }

    // Observers that read the window while it changes see it as it was before and as it is after.
    void observersSeeTheListBeforeAndAfter() {
        MessageWindow window(20);
        window.setMessages(conversation(3));
        QList<qsizetype> sizes;
        // The same slot serves all four signals, so the order of the sizes tells which signal saw
        // what.
        const auto size = [&] { sizes.append(window.messages().size()); };
        connect(&window, &MessageWindow::aboutToAppend, this, size);
        connect(&window, &MessageWindow::appended, this, size);
        connect(&window, &MessageWindow::aboutToReplace, this, size);
        connect(&window, &MessageWindow::replaced, this, size);

        window.append(Message::make(Message::Role::User, QStringLiteral("x")));
        window.replace(conversation(7), 20);

        // The append is seen as 3 before and 4 after, the replacement as 4 before and 7 after. A
        // signal sent on the wrong side of its change would repeat the other number.
        QCOMPARE(sizes, (QList<qsizetype>{3, 4, 4, 7}));
    }
};

QTEST_GUILESS_MAIN(MessageWindowTest)
#include "MessageWindowTest.moc"
