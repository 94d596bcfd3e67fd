/*
 * Streams empty values through QtDBus to read their signatures, converts tiny images to icon
 * bytes, and drives a menu object directly, without a bus connection. The four actions belong to
 * the test object and are shared by its test functions, while each menu test builds its own menu
 * over them. The type registration in initTestCase has to come before the signature checks. Menu
 * ids are positions in the action list counted from 1, with 0 for the root, and the expected
 * values rely on that.
 */
#include "DBusMenu.h"
#include "DBusMenuTypes.h"
#include "StatusNotifierTypes.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Looks at direct children only. A separator is recognised by its type property and shown as "-",
// so its place in the order is checked too.
QStringList labels(const DBusMenuLayoutItem &root) {
    QStringList found;
    for (const DBusMenuLayoutItem &child : root.children)
        found.append(child.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")
                         ? QStringLiteral("-")
                         : child.properties.value(QStringLiteral("label")).toString());
    return found;
}

// A default-constructed QDBusArgument is open for writing, so streaming a value into it builds the
// signature without sending anything. An empty list still needs its element type registered,
// because no element is there to supply the signature.
template <typename T> QString signatureOf(const T &value) {
    QDBusArgument argument;
    argument << value;
    return argument.currentSignature();
}

} // namespace

// The tray item's D-Bus side that hosts rely on: the wire signatures of its types, the pixel
// order of its icon images, and the menu's layout and clicks.
class TrayItemTest : public QObject {
    Q_OBJECT

    QAction m_open{QStringLiteral("Open KIVO")};
    QAction m_settings{QStringLiteral("Settings…")};
    QAction m_separator;
    // The underscore is deliberate: menu labels on the bus use a single one to mark an access key,
    // so the layout must carry it doubled, as "Quit__KIVO".
    QAction m_quit{QStringLiteral("Quit_KIVO")};

    // The order fixes the ids: open is 1, settings 2, the separator 3 and quit 4.
    QList<QAction *> actions() { return {&m_open, &m_settings, &m_separator, &m_quit}; }

private Q_SLOTS:
    void initTestCase() {
        m_separator.setSeparator(true);
        qDBusRegisterMetaType<StatusNotifierIcon>();
        qDBusRegisterMetaType<QList<StatusNotifierIcon>>();
        qDBusRegisterMetaType<StatusNotifierToolTip>();
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
    }

    // Hosts drop an item or a menu whose values do not have the interfaces' signatures.
    void typesHaveTheInterfacesSignatures() {
        QCOMPARE(signatureOf(StatusNotifierIcon{}), QStringLiteral("(iiay)"));
        QCOMPARE(signatureOf(StatusNotifierToolTip{}), QStringLiteral("(sa(iiay)ss)"));
        // The child is there so that streaming a nested item runs as well. Children travel as
        // variants, so the outer signature shows only "av".
        QCOMPARE(signatureOf(DBusMenuLayoutItem{0, {}, {DBusMenuLayoutItem{1, {}, {}}}}), QStringLiteral("(ia{sv}av)"));
        QCOMPARE(signatureOf(DBusMenuItemProperties{}), QStringLiteral("(ia{sv})"));
    }

    void iconImagesAreArgbInNetworkByteOrder() {
        QImage image(2, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0xff));
        image.setPixel(1, 0, qRgba(0xff, 0x00, 0x00, 0x80));
        const StatusNotifierIcon icon = StatusNotifierIcon::fromImage(image);
        QCOMPARE(icon.width, 2);
        QCOMPARE(icon.height, 1);
        // Alpha comes first, then red, green and blue, whatever the machine's byte order. A
        // little-endian machine holds the first pixel in memory as 33 22 11 ff, so a plain copy
        // would fail here.
        QCOMPARE(icon.pixels, QByteArray::fromHex("ff112233"
                                                  "80ff0000"));

        // Premultiplied images are handed out straight.
        QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Premultiplying stores this red as about 0x80. Getting 0xff back shows that the alpha was
        // divided out.
        premultiplied.fill(QColor(0xff, 0x00, 0x00, 0x80));
        QCOMPARE(StatusNotifierIcon::fromImage(premultiplied).pixels.left(2), QByteArray::fromHex("80ff"));
    }

    void layoutFollowsTheAskedPart_data() {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("childLabels");
        QTest::addColumn<QStringList>("keys");
        const QStringList all;
        // Depth -1 sets no limit and an empty name list asks for all properties. The menu is flat,
        // so depth 1 gives the same result.
        QTest::newRow("whole menu") << 0 << -1 << all << true
                                    << QStringList{"Open KIVO", "Settings…", "-", "Quit__KIVO"}
                                    << QStringList{"children-display"};
        QTest::newRow("one level") << 0 << 1 << all << true << QStringList{"Open KIVO", "Settings…", "-", "Quit__KIVO"}
                                   << QStringList{"children-display"};
        QTest::newRow("root alone") << 0 << 0 << all << true << QStringList{} << QStringList{"children-display"};
        QTest::newRow("one item") << 2 << -1 << all << true << QStringList{}
                                  << QStringList{"enabled", "label", "visible"};
        // The item has no icon, so the requested icon-name is left out instead of being sent
        // empty.
        QTest::newRow("only some properties")
            << 1 << -1 << QStringList{"label", "icon-name"} << true << QStringList{} << QStringList{"label"};
        QTest::newRow("unknown item") << 9 << -1 << all << false << QStringList{} << QStringList{};
        QTest::newRow("negative id") << -1 << -1 << all << false << QStringList{} << QStringList{};
    }

    void layoutFollowsTheAskedPart() {
        QFETCH(int, parent);
        QFETCH(int, depth);
        QFETCH(QStringList, names);
        QFETCH(bool, found);
        QFETCH(QStringList, childLabels);
        QFETCH(QStringList, keys);
        DBusMenu menu(actions());
        const std::optional<DBusMenuLayoutItem> layout = menu.layout(parent, depth, names);
        QCOMPARE(layout.has_value(), found);
        // An unknown id yields no layout, so there is nothing to dereference below.
        if (!found)
            return;
        QCOMPARE(layout->id, parent);
        QCOMPARE(labels(*layout), childLabels);
        QCOMPARE(layout->properties.keys(), keys);
        for (int index = 0; index < layout->children.size(); ++index)
            QCOMPARE(layout->children[index].id, index + 1);
    }

    // The host lays the menu out in the application's direction, which a right-to-left language sets.
    void textDirectionFollowsTheApplication() {
        DBusMenu menu(actions());
        QCOMPARE(menu.textDirection(), QStringLiteral("ltr"));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        // The same menu object gives the new answer, so the direction must be read at each call,
        // not kept from construction.
        QCOMPARE(menu.textDirection(), QStringLiteral("rtl"));
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void clicksRunTheirActionOnce() {
        DBusMenu menu(actions());
        QSignalSpy open(&m_open, &QAction::triggered);
        QSignalSpy quit(&m_quit, &QAction::triggered);

        QVERIFY(menu.event(1, QStringLiteral("clicked")));
        // Hovering is accepted but must not trigger quit; the spy confirms this once the event
        // loop has run.
        QVERIFY(menu.event(4, QStringLiteral("hovered")));
        QVERIFY(menu.event(3, QStringLiteral("clicked")));
        // Id 5 is one past the last item, and 0 is the root, which cannot be clicked.
        QVERIFY(!menu.event(5, QStringLiteral("clicked")));
        QVERIFY(!menu.event(0, QStringLiteral("clicked")));
        // After the host has its answer.
        QCOMPARE(open.size(), 0);
        QTRY_COMPARE(open.size(), 1);
        QCOMPARE(quit.size(), 0);

        m_open.setEnabled(false);
        // A click on a disabled item is still accepted, but its action does not fire.
        QVERIFY(menu.event(1, QStringLiteral("clicked")));
        // Gives a queued trigger the chance to run; without this the unchanged count would prove
        // nothing.
        QCoreApplication::processEvents();
        QCOMPARE(open.size(), 1);
        m_open.setEnabled(true);
    }
};

QTEST_MAIN(TrayItemTest)
#include "TrayItemTest.moc"
