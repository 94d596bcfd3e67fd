/*
 * Publishes a tray item with three actions on the bus and calls its menu from a second connection,
 * as a foreign program would. One item serves all tests, so each call also shows that the item
 * survived those before it. callMenu() sends a method call and keeps the event loop running until
 * the answer arrives, and propertiesAnswered() builds on it as a check that the menu still works.
 * The tests send lists just over the menu's limits, which must be refused whole, and lists full of
 * repeated ids, which must count once per item.
 */
#include "DBusMenu.h"
#include "DBusMenuTypes.h"
#include "StatusNotifierItem.h"

#include "NewBusConnection.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Makes one click per id and keeps duplicates, so that a single call can click the same item many
// times.
QList<DBusMenuEvent> clicks(const QList<int> &ids) {
    QList<DBusMenuEvent> events;
    for (const int id : ids)
        events.append({id, QStringLiteral("clicked"), QDBusVariant(0), 0});
    return events;
}

// Every name is different, so a list made here stays over the limit even if equal names were
// merged.
QStringList names(int count) {
    QStringList all;
    for (int index = 0; index < count; ++index)
        all.append(QStringLiteral("property-%1").arg(index));
    return all;
}

} // namespace

// The tray item's menu as any program on the session bus may call it: calls that would make KIVO build a reply
// larger than the menu are refused or answered once per item, and the item stays on the bus. Runs on a bus of its
// own (run-with-private-bus.sh).
class DBusMenuBusTest : public QObject {
    Q_OBJECT

    QAction m_open{QStringLiteral("Open KIVO")};
    QAction m_settings{QStringLiteral("Settings…")};
    QAction m_quit{QStringLiteral("Quit KIVO")};
    std::unique_ptr<StatusNotifierItem> m_item;
    QDBusConnection m_caller{QString()};

    QDBusMessage callMenu(const QString &method, const QVariantList &arguments) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(m_item->serviceName(), QStringLiteral("/MenuBar"), menuInterface, method);
        call.setArguments(arguments);
        // The item answers from this thread, so the wait has to run the event loop. After 20
        // seconds without an answer the empty message fails the type checks of the tests.
        QDBusPendingCall pending = m_caller.asyncCall(call, 20000);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 20000))
            return QDBusMessage();
        return pending.reply();
    }

    // The ids GetGroupProperties answers for these ids.
    QList<int> propertiesAnswered(const QList<int> &ids) {
        const QDBusMessage reply = callMenu(QStringLiteral("GetGroupProperties"),
                                            {QVariant::fromValue(ids), QVariant::fromValue(QStringList())});
        // No test expects the id -1, so a failed call cannot be mistaken for an answer, not even
        // for an empty one.
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {-1};
        QList<int> answered;
        // The structures arrive still packed in a QDBusArgument, and qdbus_cast unpacks them into
        // the list.
        for (const DBusMenuItemProperties &item :
             qdbus_cast<QList<DBusMenuItemProperties>>(reply.arguments().constFirst()))
            answered.append(item.id);
        return answered;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run through run-with-private-bus.sh");
        // The item and the caller get separate connections, so the calls really pass through the
        // bus.
        m_item = std::make_unique<StatusNotifierItem>(newBusConnection(), QStringLiteral("KIVO"),
                                                      QList<QAction *>{&m_open, &m_settings, &m_quit});
        QVERIFY(m_item->publish());
        m_caller = newBusConnection();
    }

    void cleanupTestCase() { m_item.reset(); }

    void oversizedCallsAreRefused_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        const QVariant noNames = QVariant::fromValue(QStringList());
        // One name over the limit is the smallest list that must be refused.
        const QVariant manyNames = QVariant::fromValue(names(DBusMenu::maxPropertyNamesPerCall + 1));
        // All the ids are the same, so the limit has to count the ids as sent and not the distinct
        // ones. At four bytes each they make a message of about 4 MB.
        QTest::newRow("a million ids") << "GetGroupProperties"
                                       << QVariantList{QVariant::fromValue(QList<int>(1000000, 0)), noNames};
        QTest::newRow("one id too many") << "GetGroupProperties"
                                         << QVariantList{
                                                QVariant::fromValue(QList<int>(DBusMenu::maxIdsPerCall + 1, 1)),
                                                noNames};
        QTest::newRow("too many property names")
            << "GetGroupProperties" << QVariantList{QVariant::fromValue(QList<int>{1}), manyNames};
        // Parent 0 is the root and depth -1 asks for the whole tree, which is a normal request.
        // Only the list of names is too long.
        QTest::newRow("layout with too many property names") << "GetLayout" << QVariantList{0, -1, manyNames};
        QTest::newRow("too many events") << "EventGroup"
                                         << QVariantList{QVariant::fromValue(
                                                clicks(QList<int>(DBusMenu::maxIdsPerCall + 1, 3)))};
        QTest::newRow("too many ids about to show")
            << "AboutToShowGroup" << QVariantList{QVariant::fromValue(QList<int>(DBusMenu::maxIdsPerCall + 1, 7))};
    }

    void oversizedCallsAreRefused() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        // Set up before the call, so that a click carried out in spite of the refusal would be
        // counted.
        QSignalSpy quits(&m_quit, &QAction::triggered);

        const QDBusMessage reply = callMenu(method, arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));

        // KIVO is still on the bus and answers the next call.
        const QDBusReply<bool> owned = m_caller.interface()->isServiceRegistered(m_item->serviceName());
        QVERIFY(owned.isValid() && owned.value());
        QCOMPARE(propertiesAnswered({0, 1}), (QList<int>{0, 1}));
        // A click may be carried out only after the reply, so pending events get their turn before
        // the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(quits.size(), 0);
    }

    // Each item is answered, shown or clicked once however often a call names it.
    void repeatedIdsCountOnce() {
        // Each round adds six ids, 600 in all, among them 99 and -5, which no item has.
        QList<int> ids;
        for (int round = 0; round < 100; ++round)
            ids << 2 << 0 << 2 << 99 << 1 << -5;
        // Items are answered in the order of their first mention, and unknown ids are left out.
        QCOMPARE(propertiesAnswered(ids), (QList<int>{2, 0, 1}));

        const QDBusMessage shown = callMenu(QStringLiteral("AboutToShowGroup"), {QVariant::fromValue(ids)});
        QCOMPARE(shown.type(), QDBusMessage::ReplyMessage);
        // The second list of the reply names the ids that were not found, each once although the
        // call held them 100 times.
        QCOMPARE(qdbus_cast<QList<int>>(shown.arguments().at(1)), (QList<int>{99, -5}));

        QSignalSpy opens(&m_open, &QAction::triggered);
        const QDBusMessage clicked = callMenu(QStringLiteral("EventGroup"), {QVariant::fromValue(clicks(ids))});
        QCOMPARE(clicked.type(), QDBusMessage::ReplyMessage);
        // Id 0 has properties but cannot be clicked, so here it is reported together with the
        // unknown ids.
        QCOMPARE(qdbus_cast<QList<int>>(clicked.arguments().at(0)), (QList<int>{0, 99, -5}));
        // This wait ends as soon as the first click arrives. The events after it are processed and
        // the count compared again, so that a late second click is noticed.
        QTRY_COMPARE(opens.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(opens.size(), 1);
    }
};

// The menu is made of QAction objects, which belong to Qt's GUI part, so this test runs with a GUI
// application object.
QTEST_MAIN(DBusMenuBusTest)
#include "DBusMenuBusTest.moc"
