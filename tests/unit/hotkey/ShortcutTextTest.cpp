/*
 * Checks the two texts built from a key code and a modifier mask: the symbols for display and the
 * trigger for the portal. Each row tests both.
 */
#include "ShortcutText.h"

#include <QTest>

class ShortcutTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayAndPortalTrigger_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("trigger");
        // 768 is 256 + 512, command and shift.
        QTest::newRow("⌘⇧M") << 46u << 768u << "\u2318\u21E7M"
                             << "SHIFT+LOGO+m";
        QTest::newRow("⌥⌃K") << 40u << 6144u << "\u2325\u2303K"
                             << "CTRL+ALT+k";
        QTest::newRow("⌥⌃Space") << 49u << 6144u << "\u2325\u2303Space"
                                 << "CTRL+ALT+space";
        // 6912 is 256 + 512 + 2048 + 4096. The display puts command first, while the trigger
        // starts with CTRL and ends with LOGO.
        QTest::newRow("all four, fixed order") << 0u << 6912u << "\u2318\u21E7\u2325\u2303A"
                                               << "CTRL+ALT+SHIFT+LOGO+a";
        // The key vanishes from the display but stays in the trigger, which uses the keysym name.
        QTest::newRow("⌘F5: no display name") << 96u << 256u << "\u2318"
                                              << "LOGO+F5";
        QTest::newRow("⇧ keypad 1") << 83u << 512u << "\u21E7"
                                    << "SHIFT+KP_1";
        QTest::newRow("other bits ignored") << 46u << 1u << "M"
                                            << "m";
        // No trigger exists here; the test turns that into an empty string.
        QTest::newRow("no key of ours") << 10u << 256u << "\u2318" << QString();
    }
    void displayAndPortalTrigger() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QTEST(ShortcutText::display(keyCode, modifiers), "display");
        QTEST(ShortcutText::portalTrigger(keyCode, modifiers).value_or(QString()), "trigger");
    }
};

QTEST_GUILESS_MAIN(ShortcutTextTest)
#include "ShortcutTextTest.moc"
