/*
 * Checks the key code table in both directions: a key code gives an X11 keysym, a keysym name and
 * sometimes a display name, and a keysym or a Qt key leads back to a key code. The anchors pin
 * single entries by hand, and the two loops over codes 0 to 127 then check the rest for
 * consistency without listing it. Qt Test runs a function ending in _data first and then calls its
 * namesake once per row. The tests share no state, so their order does not matter.
 */
#include "KeyCodeTable.h"

#include <QTest>

#include <X11/keysym.h>

class KeyCodeTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anchors_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QString>("name");
        QTest::newRow("A") << 0u << quint32(XK_a) << "a";
        QTest::newRow("M") << 46u << quint32(XK_m) << "m";
        QTest::newRow("K") << 40u << quint32(XK_k) << "k";
        QTest::newRow("Space") << 49u << quint32(XK_space) << "space";
        QTest::newRow("1") << 18u << quint32(XK_1) << "1";
        QTest::newRow("Return") << 36u << quint32(XK_Return) << "Return";
        QTest::newRow("Escape") << 53u << quint32(XK_Escape) << "Escape";
        QTest::newRow("Delete (backspace)") << 51u << quint32(XK_BackSpace) << "BackSpace";
        QTest::newRow("forward delete") << 117u << quint32(XK_Delete) << "Delete";
        QTest::newRow("F1") << 122u << quint32(XK_F1) << "F1";
        QTest::newRow("F5") << 96u << quint32(XK_F5) << "F5";
        QTest::newRow("F20") << 90u << quint32(XK_F20) << "F20";
        QTest::newRow("Up") << 126u << quint32(XK_Up) << "Up";
        QTest::newRow("Page Down") << 121u << quint32(XK_Next) << "Next";
        QTest::newRow("keypad 1") << 83u << quint32(XK_KP_1) << "KP_1";
        QTest::newRow("keypad Enter") << 76u << quint32(XK_KP_Enter) << "KP_Enter";
    }
    void anchors() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, keysym);
        QFETCH(QString, name);
        // Key code 0 is a real key (A), so a missing entry has to be nullopt; comparing optionals
        // keeps the two apart.
        QCOMPARE(KeyCodeTable::keysym(keyCode), std::optional(keysym));
        QCOMPARE(KeyCodeTable::keysymName(keyCode), std::optional(name));
    }

    void modifierLockAndMissingKeysAreNotInTheTable() {
        // 55 ⌘, 56 ⇧, 57 caps lock, 58 ⌥, 59 ⌃, 63 Fn, 10 ISO section, and codes past the keyboard.
        for (quint32 keyCode : {10u, 55u, 56u, 57u, 58u, 59u, 63u, 127u, 128u, 4096u})
            QVERIFY2(!KeyCodeTable::keysym(keyCode), qPrintable(QString::number(keyCode)));
    }

    void everyKeysymLeadsBackToItsKey() {
        int mapped = 0;
        for (quint32 keyCode = 0; keyCode < 128; ++keyCode) {
            const auto sym = KeyCodeTable::keysym(keyCode);
            if (!sym)
                continue;
            ++mapped;
            // Fails if two keys share a keysym, since the way back can name only one of them. That
            // is why keypad 1 (83) carries XK_KP_1 and the main 1 (18) carries XK_1.
            QCOMPARE(KeyCodeTable::keyCodeForKeysym(*sym), std::optional(keyCode));
        }
        // Letters, digits, punctuation, the F keys, the keypad and navigation: the whole US keyboard.
        QVERIFY(mapped > 90);
    }

    void displayNamesAreTheLettersAndSpaceOnly() {
        int named = 0;
        for (quint32 keyCode = 0; keyCode < 128; ++keyCode) {
            const auto name = KeyCodeTable::displayName(keyCode);
            if (!name)
                continue;
            ++named;
            const QString expected = *name == QLatin1String("Space") ? QStringLiteral("space") : name->toLower();
            QCOMPARE(KeyCodeTable::keysymName(keyCode), std::optional(expected));
        }
        // 26 letters and Space.
        QCOMPARE(named, 27);
        QCOMPARE(KeyCodeTable::displayName(46), std::optional(QStringLiteral("M")));
        QCOMPARE(KeyCodeTable::displayName(49), std::optional(QStringLiteral("Space")));
        // F5 has a keysym name but no display name, so the two lookups may disagree on what
        // exists.
        QCOMPARE(KeyCodeTable::displayName(96), std::nullopt);
    }

    void otherFormsOfAKey_data() {
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<bool>("keypad");
        // Signed, unlike the key codes elsewhere, so that -1 can stand for no key.
        QTest::addColumn<int>("keyCode");
        QTest::newRow("M with shift") << quint32(XK_M) << int(Qt::Key_M) << false << 46;
        QTest::newRow("! is the 1 key") << quint32(XK_exclam) << int(Qt::Key_Exclam) << false << 18;
        QTest::newRow("~ is the ` key") << quint32(XK_asciitilde) << int(Qt::Key_AsciiTilde) << false << 50;
        QTest::newRow("shift+Tab") << quint32(XK_ISO_Left_Tab) << int(Qt::Key_Backtab) << false << 48;
        QTest::newRow("main 1") << quint32(XK_1) << int(Qt::Key_1) << false << 18;
        // The Qt key is the same as in the row above; only the keypad flag turns 18 into 83.
        QTest::newRow("keypad 1") << quint32(XK_KP_1) << int(Qt::Key_1) << true << 83;
        // With NumLock off the key reports End, yet it must still lead to 83 and not to the
        // separate End key, 119.
        QTest::newRow("keypad 1, NumLock off") << quint32(XK_KP_End) << int(Qt::Key_End) << true << 83;
        QTest::newRow("End") << quint32(XK_End) << int(Qt::Key_End) << false << 119;
        QTest::newRow("keypad 5, NumLock off") << quint32(XK_KP_Begin) << int(Qt::Key_Clear) << true << 87;
        QTest::newRow("keypad Enter") << quint32(XK_KP_Enter) << int(Qt::Key_Enter) << true << 76;
        QTest::newRow("Escape") << quint32(XK_Escape) << int(Qt::Key_Escape) << false << 53;
        QTest::newRow("F5") << quint32(XK_F5) << int(Qt::Key_F5) << false << 96;
        QTest::newRow("Space") << quint32(XK_space) << int(Qt::Key_Space) << false << 49;
        // From here on both lookups must find nothing: modifiers and locks are not keys of the
        // table, and neither are letters of another script.
        QTest::newRow("Control") << quint32(XK_Control_L) << int(Qt::Key_Control) << false << -1;
        QTest::newRow("Super") << quint32(XK_Super_L) << int(Qt::Key_Meta) << false << -1;
        QTest::newRow("Shift") << quint32(XK_Shift_L) << int(Qt::Key_Shift) << false << -1;
        QTest::newRow("Alt") << quint32(XK_Alt_L) << int(Qt::Key_Alt) << false << -1;
        QTest::newRow("Caps Lock") << quint32(XK_Caps_Lock) << int(Qt::Key_CapsLock) << false << -1;
        QTest::newRow("Cyrillic") << quint32(XK_Cyrillic_ve) << int(0x0432) << false << -1;
        QTest::newRow("nothing") << 0u << 0 << false << -1;
    }
    void otherFormsOfAKey() {
        QFETCH(quint32, keysym);
        QFETCH(int, qtKey);
        QFETCH(bool, keypad);
        QFETCH(int, keyCode);
        // A row with 46 expects optional(46), a row with -1 expects nullopt, and both lookups are
        // held to the same answer.
        const auto expected = keyCode < 0 ? std::nullopt : std::optional(quint32(keyCode));
        QCOMPARE(KeyCodeTable::keyCodeForKeysym(keysym), expected);
        QCOMPARE(KeyCodeTable::keyCodeForQtKey(qtKey, keypad), expected);
    }
};

QTEST_GUILESS_MAIN(KeyCodeTableTest)
#include "KeyCodeTableTest.moc"
