/*
 * Checks that MessageListModel turns each change of a MessageWindow into the exact row insertions,
 * row removals or reset that a list view needs. Tests change only the window; the model follows
 * it, spies record the signals and Qt's model tester watches their consistency. The recorded row
 * ranges are then compared with worked-out ones, and the model's rows with the window's visible
 * messages. Row 0 is the oldest message shown, so a wider window adds rows at the top and a new
 * message adds one at the bottom.
 */
#include "MessageListModel.h"
#include "MessageWindow.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Contents run from prefix0 upwards, so the text of a row tells its place in the conversation.
// Another prefix gives a history that is plainly different.
QList<Message> conversation(int count, const QString &prefix = QStringLiteral("m")) {
    QList<Message> messages;
    for (int i = 0; i < count; ++i) {
        messages.append(Message::make(Message::Role::User, prefix + QString::number(i)));
    }
    return messages;
}

using Rows = QList<QPair<int, int>>;

// Records the first and last row of each insertion or removal.
Rows ranges(const QSignalSpy &spy) {
    // Both signals carry the parent, the first row and the last row, hence arguments 1 and 2. The
    // last row is included: {0, 19} is twenty rows.
    Rows rows;
    for (const QList<QVariant> &arguments : spy) {
        rows.append({arguments.at(1).toInt(), arguments.at(2).toInt()});
    }
    return rows;
}

// A model on a window of `messages` messages showing the newest 20, checked by Qt's model tester.
struct Watched {
    // Declared in order of dependence: the model points to the window, and the tester and the
    // spies to the model. Destruction runs the other way round, so nothing outlives what it
    // watches.
    MessageWindow window{20};
    MessageListModel model{&window};
    // In this mode an inconsistency in the model fails the running test, even if none of its own
    // checks would notice.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QSignalSpy inserted{&model, &QAbstractItemModel::rowsInserted};
    QSignalSpy removed{&model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy resets{&model, &QAbstractItemModel::modelReset};

    explicit Watched(int messages) {
        window.setMessages(conversation(messages));
        // Forgets the signals from filling the window, so that tests count only their own changes.
        clearSpies();
    }

    // A question and its answer, as a send adds them.
    void appendExchange() {
        window.append(Message::make(Message::Role::User, QStringLiteral("Hi")));
        window.append(Message::make(Message::Role::Assistant, QStringLiteral("Hello")));
    }
    void clearSpies() {
        inserted.clear();
        removed.clear();
        resets.clear();
    }
    // The model's rows against the window's visible messages, role by role.
    bool showsTheWindow() const {
        const QList<Message> visible = window.visibleMessages();
        if (model.rowCount() != visible.size()) {
            return false;
        }
        for (int row = 0; row < visible.size(); ++row) {
            const QModelIndex index = model.index(row);
            // The model gives the id as text without braces, so the window's id has to be
            // formatted the same way.
            if (index.data(MessageListModel::IdRole).toString() != visible[row].id.toString(QUuid::WithoutBraces) ||
                index.data(MessageListModel::RoleRole).toString() != Message::roleText(visible[row].role) ||
                index.data(MessageListModel::ContentRole).toString() != visible[row].content) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

// The list view's model announces exactly which rows came and went, and shows the window's messages.
class MessageListModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesItsRoles() {
        const Watched w(1);
        const QHash<int, QByteArray> names = w.model.roleNames();
        QCOMPARE(names.value(MessageListModel::IdRole), QByteArray("id"));
        QCOMPARE(names.value(MessageListModel::RoleRole), QByteArray("role"));
        QCOMPARE(names.value(MessageListModel::ContentRole), QByteArray("content"));
        QVERIFY(w.showsTheWindow());
    }

    void startsOnAFilledWindow() {
        MessageWindow window(20);
        window.setMessages(conversation(60));
        // The model is created after the window was filled and hears no signal about it, so it
        // must take its rows from the window as it stands. Of 60 messages the newest 20 begin at
        // m40.
        const MessageListModel model(&window);
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.index(0).data(MessageListModel::ContentRole).toString(), QStringLiteral("m40"));
    }

    void aGrowingWindowAddsRowsAtTheTop() {
        Watched w(60);
        QCOMPARE(w.model.rowCount(), 20);

        w.window.setVisibleMessageCount(40);
        QCOMPARE(ranges(w.inserted), (Rows{{0, 19}}));
        QVERIFY(w.showsTheWindow());

        w.clearSpies();
        // Of the 80 asked for only 60 exist and 40 are shown already, so the model must announce
        // 20 rows and not 40.
        w.window.setVisibleMessageCount(80); // only 20 more exist
        QCOMPARE(ranges(w.inserted), (Rows{{0, 19}}));
        QCOMPARE(w.model.rowCount(), 60);
        QVERIFY(w.showsTheWindow());

        w.clearSpies();
        w.window.setVisibleMessageCount(20);
        // Going from 60 rows to 20 drops the 40 oldest, rows 0 to 39, in one removal.
        QCOMPARE(ranges(w.removed), (Rows{{0, 39}}));
        QVERIFY(w.inserted.isEmpty());
        QVERIFY(w.resets.isEmpty());
        QVERIFY(w.showsTheWindow());
    }

    void aMessageSlidesAFullWindow() {
        Watched w(60);

        w.appendExchange();

        // Each of the two new messages pushes the oldest shown one out.
        QCOMPARE(ranges(w.removed), (Rows{{0, 0}, {0, 0}}));
        // Row 19 shows that the removal comes first: it leaves rows 0 to 18, and the new message
        // goes in behind them. Inserted before the removal, it would have been row 20.
        QCOMPARE(ranges(w.inserted), (Rows{{19, 19}, {19, 19}}));
        QVERIFY(w.resets.isEmpty());
        QCOMPARE(w.model.rowCount(), 20);
        QCOMPARE(w.model.index(18).data(MessageListModel::ContentRole).toString(), QStringLiteral("Hi"));
        QVERIFY(w.showsTheWindow());
    }

    void aMessageJoinsAWindowWithRoom() {
        Watched w(5);

        w.appendExchange();

        // Five messages fill rows 0 to 4, and the window has room for 20, so nothing has to leave.
        QCOMPARE(ranges(w.inserted), (Rows{{5, 5}, {6, 6}}));
        QVERIFY(w.removed.isEmpty());
        QVERIFY(w.resets.isEmpty());
        QVERIFY(w.showsTheWindow());
    }

    // A window showing nothing gains no row, and still ends at the newest message once it widens.
    void aMessageBehindAnEmptyWindowShowsWhenItWidens() {
        Watched w(5);
        w.window.setVisibleMessageCount(0);
        w.clearSpies();

        w.window.append(Message::make(Message::Role::User, QStringLiteral("Hi")));
        QVERIFY(w.inserted.isEmpty());
        QCOMPARE(w.model.rowCount(), 0);

        w.window.setVisibleMessageCount(2);
        // Six messages exist by now, and the newest two, m4 and "Hi", become rows 0 and 1.
        QCOMPARE(ranges(w.inserted), (Rows{{0, 1}}));
        QCOMPARE(w.model.index(1).data(MessageListModel::ContentRole).toString(), QStringLiteral("Hi"));
        QVERIFY(w.showsTheWindow());
    }

    void aNewHistoryResetsTheModel() {
        Watched w(60);
        w.window.setVisibleMessageCount(60);
        w.clearSpies();

        w.window.replace(conversation(60, QStringLiteral("new")), 20);

        // The list and the window size change together here. The reset covers both, so the
        // shrinking must not be announced as a removal too.
        QCOMPARE(w.resets.count(), 1);
        QVERIFY(w.inserted.isEmpty());
        QVERIFY(w.removed.isEmpty());
        QCOMPARE(w.model.rowCount(), 20);
        QVERIFY(w.showsTheWindow());
    }

    // The same history again only takes the window back to its first size: the shown rows stay.
    void theSameHistoryOnlyShrinksTheWindow() {
        Watched w(60);
        w.window.setVisibleMessageCount(60);
        w.clearSpies();

        // Passes the window its own messages, so only the size differs: 60 shown rows become 20,
        // and rows 0 to 39 go.
        w.window.replace(w.window.messages(), 20);

        QVERIFY(w.resets.isEmpty());
        QCOMPARE(ranges(w.removed), (Rows{{0, 39}}));
        QVERIFY(w.inserted.isEmpty());
        QVERIFY(w.showsTheWindow());
    }
};

QTEST_GUILESS_MAIN(MessageListModelTest)
#include "MessageListModelTest.moc"
