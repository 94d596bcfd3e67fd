#include "HotkeyCapturingView.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <X11/keysym.h>

namespace {
constexpr Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
}

class HotkeyCapturingViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Desktop key events carry the keysym as the native virtual key; synthetic ones only the Qt key.
    void shortcutForAPress_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<quint32>("mask");

        QTest::newRow("⌃⌥K, Qt key") << int(Qt::Key_K) << ctrlAlt << 0u << 40 << 6144u;
        QTest::newRow("⌃⌥K, keysym") << int(Qt::Key_K) << ctrlAlt << quint32(XK_k) << 40 << 6144u;
        QTest::newRow("⌘⇧M, shifted keysym")
            << int(Qt::Key_M) << (Qt::MetaModifier | Qt::ShiftModifier) << quint32(XK_M) << 46 << 768u;
        QTest::newRow("⌘F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::MetaModifier) << quint32(XK_F5) << 96
                             << 256u;
        QTest::newRow("⇧1 arrives as !") << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                         << quint32(XK_exclam) << 18 << 512u;
        QTest::newRow("⌃ keypad 1") << int(Qt::Key_1) << (Qt::ControlModifier | Qt::KeypadModifier) << 0u << 83
                                    << 4096u;
        QTest::newRow("⌥Escape records") << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::AltModifier)
                                         << quint32(XK_Escape) << 53 << 2048u;
        QTest::newRow("⌃Return records") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                         << quint32(XK_Return) << 36 << 4096u;
        QTest::newRow("all four, fixed mask") << int(Qt::Key_Space) << (Qt::MetaModifier | Qt::ShiftModifier | ctrlAlt)
                                              << quint32(XK_space) << 49 << 6912u;
        // The layout's letter wins over Qt's guess from another group, as the grab looks up keysyms.
        QTest::newRow("keysym beats Qt key") << int(Qt::Key_Z) << ctrlAlt << quint32(XK_y) << 16 << 6144u;

        QTest::newRow("Escape alone") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << quint32(XK_Escape) << -1
                                      << 0u;
        QTest::newRow("letter alone") << int(Qt::Key_A) << Qt::KeyboardModifiers() << quint32(XK_a) << -1 << 0u;
        QTest::newRow("keypad flag alone")
            << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(XK_KP_1) << -1 << 0u;
        QTest::newRow("AltGr alone") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                                     << quint32(XK_a) << -1 << 0u;
        QTest::newRow("the Control key itself")
            << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << quint32(XK_Control_L) << -1 << 0u;
        QTest::newRow("the Super key itself")
            << int(Qt::Key_Meta) << Qt::KeyboardModifiers(Qt::MetaModifier) << quint32(XK_Super_L) << -1 << 0u;
        QTest::newRow("a key outside the table")
            << int(Qt::Key_Print) << Qt::KeyboardModifiers(Qt::ControlModifier) << quint32(XK_Print) << -1 << 0u;
    }
    void shortcutForAPress() {
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, held);
        QFETCH(quint32, keysym);
        QFETCH(int, keyCode);
        QFETCH(quint32, mask);
        const QKeyEvent event(QEvent::KeyPress, qtKey, held, 0, keysym, 0);
        const auto shortcut = HotkeyCapturingView::shortcutFor(event);
        if (keyCode < 0) {
            QVERIFY(!shortcut);
            return;
        }
        QVERIFY(shortcut);
        QCOMPARE(shortcut->first, quint32(keyCode));
        QCOMPARE(shortcut->second, mask);
    }

    void capturingConsumesEveryPressIdleLetsThemThrough() {
        HotkeyCapturingView view;
        QSignalSpy captured(&view, &HotkeyCapturingView::keyCaptured);

        QKeyEvent idle(QEvent::KeyPress, Qt::Key_K, ctrlAlt);
        QCoreApplication::sendEvent(&view, &idle);
        QVERIFY(!idle.isAccepted());
        QCOMPARE(captured.count(), 0);

        view.setIsCapturing(true);
        QKeyEvent plain(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &plain);
        QVERIFY(plain.isAccepted());
        QCOMPARE(captured.count(), 0);

        QKeyEvent shortcut(QEvent::KeyPress, Qt::Key_K, ctrlAlt);
        QCoreApplication::sendEvent(&view, &shortcut);
        QVERIFY(shortcut.isAccepted());
        QCOMPARE(captured.count(), 1);
        QCOMPARE(captured.at(0), (QVariantList{40u, 6144u}));
    }
};

QTEST_MAIN(HotkeyCapturingViewTest)
#include "HotkeyCapturingViewTest.moc"
