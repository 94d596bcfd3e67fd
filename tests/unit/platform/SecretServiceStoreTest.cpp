#include "SecretServiceStore.h"

#include <QTest>

// Where the keychain library of this desktop keeps its entries decides where the app looks for the key: the
// same session must lead both to the same store.
class SecretServiceStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosesTheStoreTheKeychainLibraryUses_data() {
        QTest::addColumn<QByteArray>("currentDesktop");
        QTest::addColumn<QByteArray>("desktopSession");
        QTest::addColumn<QByteArray>("kdeFullSession");
        QTest::addColumn<bool>("secretService");

        QTest::newRow("GNOME") << QByteArray("GNOME") << QByteArray("gnome") << QByteArray() << true;
        QTest::newRow("XFCE") << QByteArray("XFCE") << QByteArray("xfce") << QByteArray() << true;
        QTest::newRow("sway, no session name") << QByteArray("sway") << QByteArray() << QByteArray() << true;
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("Plasma") << QByteArray("KDE") << QByteArray("plasma") << QByteArray("true") << false;
        // Names are compared whole, as the library does: a list of desktops is not read as KDE.
        QTest::newRow("KDE among others") << QByteArray("KDE:other") << QByteArray() << QByteArray() << true;
        QTest::newRow("KDE by session name") << QByteArray() << QByteArray("kde") << QByteArray() << false;
        QTest::newRow("KDE 4 by session name") << QByteArray() << QByteArray("kde4") << QByteArray() << false;
        QTest::newRow("KDE by full session only") << QByteArray("LXQt") << QByteArray() << QByteArray("true") << false;
        QTest::newRow("GNOME name wins over KDE's variable")
            << QByteArray("GNOME") << QByteArray() << QByteArray("true") << true;
    }

    void choosesTheStoreTheKeychainLibraryUses() {
        QFETCH(QByteArray, currentDesktop);
        QFETCH(QByteArray, desktopSession);
        QFETCH(QByteArray, kdeFullSession);
        QFETCH(bool, secretService);
        const auto set = [](const char *name, const QByteArray &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        qunsetenv("GNOME_DESKTOP_SESSION_ID");
        set("XDG_CURRENT_DESKTOP", currentDesktop);
        set("DESKTOP_SESSION", desktopSession);
        set("KDE_FULL_SESSION", kdeFullSession);
        QCOMPARE(SecretServiceStore::holdsKeychainEntries(), secretService);
    }
};

QTEST_GUILESS_MAIN(SecretServiceStoreTest)
#include "SecretServiceStoreTest.moc"
