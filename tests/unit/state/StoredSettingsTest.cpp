/*
 * Pins down how StoredSettings reads and writes a preferences file, using real INI files in a
 * temporary directory. Helper functions build the expected values, a toString() specialisation
 * prints them when a comparison fails, and fileWith() gives a new path on each call. One table
 * feeds load() with text from a file, another with a value just set on a QSettings object, and a
 * third sends settings through save() and back. The last test compares the bytes of the saved
 * file. Qt Test runs a slot ending in _data before its namesake, to fill the rows.
 */
#include "StoredSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The tables below hold StoredSettings in columns, and addColumn() and QFETCH carry column values
// through Qt's meta-type system.
Q_DECLARE_METATYPE(StoredSettings)

namespace {

// Values that differ from the first-start ones in every field.
StoredSettings allChanged() {
    // The proxy fields keep their defaults, which is why keepsTheFormatOnDisk() expects
    // proxyMode=system, proxyPort=0 and proxyType=http after saving these values.
    StoredSettings stored;
    stored.popoverSize = PopoverSize::Large;
    stored.notificationsEnabled = false;
    stored.launchAtLogin = true;
    stored.hotkeyEnabled = true;
    stored.hotkeyKeyCode = 49;
    stored.hotkeyModifiers = 6144;
    return stored;
}

// The rest stays at the defaults, hotkeyEnabled included, so a row that uses this also checks that
// a stored key code does not switch the shortcut on by itself.
StoredSettings withShortcut(quint32 keyCode, quint32 modifiers) {
    StoredSettings stored;
    stored.hotkeyKeyCode = keyCode;
    stored.hotkeyModifiers = modifiers;
    return stored;
}

StoredSettings withProxy(ProxySettings::Mode mode, ProxySettings::Type type, const QString &host, int port,
                         const QString &user) {
    StoredSettings stored;
    stored.proxyMode = mode;
    stored.proxyType = type;
    stored.proxyHost = host;
    stored.proxyPort = port;
    stored.proxyUser = user;
    return stored;
}

StoredSettings withSize(PopoverSize::Size size) {
    StoredSettings stored;
    stored.popoverSize = size;
    return stored;
}

// A preferences file with the text and the entries an earlier version of the app wrote.
const QByteArray savedByEarlierVersions = "[General]\n"
                                          "hotkeyEnabled=true\n"
                                          "hotkeyKeyCode=49\n"
                                          "hotkeyModifiers=6144\n"
                                          "launchAtLogin=true\n"
                                          "notificationsEnabled=false\n"
                                          "popoverSize=large\n"
                                          "tierToRestore=pro\n";

} // namespace

namespace QTest {
// QCOMPARE and QTEST print both values through this when they differ. Qt Test frees the returned
// text with delete[], so it has to come from qstrdup(). The specialisation must stand before the
// first comparison of StoredSettings in this file. Each arg() call fills the lowest-numbered
// marker left, so the calls must keep the order of %1 to %11.
template <> char *toString(const StoredSettings &stored) {
    return qstrdup(QStringLiteral("{%1, notifications %2, launchAtLogin %3, hotkey %4, key %5, modifiers %6, "
                                  "proxy mode %7 type %8 %9:%10 user %11}")
                       .arg(PopoverSize::storedText(stored.popoverSize))
                       .arg(stored.notificationsEnabled)
                       .arg(stored.launchAtLogin)
                       .arg(stored.hotkeyEnabled)
                       .arg(stored.hotkeyKeyCode)
                       .arg(stored.hotkeyModifiers)
                       .arg(int(stored.proxyMode))
                       .arg(int(stored.proxyType))
                       .arg(stored.proxyHost)
                       .arg(stored.proxyPort)
                       .arg(stored.proxyUser)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// The preferences on a real preferences file: what a user's file, edited by hand or not, loads as, and
// that what is saved comes back and is written as earlier versions wrote it.
class StoredSettingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the files so that no two cases share a path. QSettings caches a file's contents by
    // path within the process, so a reused name could bring back entries of an earlier row.
    int m_files = 0;

    // A fresh preferences file holding `text`.
    QString fileWith(const QByteArray &text) {
        // The counter is raised before use, so the first file is KIVO-1.conf. The directory and
        // its files go away with m_dir when the test object is destroyed.
        const QString path = m_dir.filePath(QStringLiteral("KIVO-%1.conf").arg(++m_files));
        QFile file(path);
        // An empty path tells the caller that the file could not be created.
        if (!file.open(QIODevice::WriteOnly)) {
            return {};
        }
        // The text reaches the disk when `file` is closed by its destructor on return, before a
        // caller opens the path with QSettings.
        file.write(text);
        return path;
    }

    // Reads the raw bytes without going through QSettings, so that the layout of the file itself
    // can be compared. A file that cannot be opened gives an empty array, which fails a comparison
    // with non-empty text.
    static QByteArray contents(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void loadsAFile_data() {
        // Holds the entries without their section header, which loadsAFile() puts in front.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<StoredSettings>("expected");

        using enum PopoverSize::Size;
        QTest::newRow("first start") << QByteArray() << StoredSettings{};
        QTest::newRow("all stored") << QByteArray("popoverSize=large\nnotificationsEnabled=false\nlaunchAtLogin=true\n"
                                                  "hotkeyEnabled=true\nhotkeyKeyCode=49\nhotkeyModifiers=6144\n")
                                    << allChanged();
        QTest::newRow("size small") << QByteArray("popoverSize=small\n") << withSize(Small);
        // The stored words are matched with their case: "large" loads as Large, while "Large"
        // leaves the first-start size.
        QTest::newRow("size in other case") << QByteArray("popoverSize=Large\n") << StoredSettings{};
        QTest::newRow("size unknown") << QByteArray("popoverSize=huge\n") << StoredSettings{};
        QTest::newRow("size empty") << QByteArray("popoverSize=\n") << StoredSettings{};
        // QSettings splits an unquoted value at commas, so this one arrives as a list of two
        // strings and not as text.
        QTest::newRow("size a list") << QByteArray("popoverSize=small, large\n") << StoredSettings{};
        QTest::newRow("notifications true") << QByteArray("notificationsEnabled=true\n") << StoredSettings{};
        // Notifications are on by default, so this row and the next two would show a difference if
        // 0, no or False were taken as false. Just the lower-case words true and false count.
        QTest::newRow("notifications not a boolean: 0") << QByteArray("notificationsEnabled=0\n") << StoredSettings{};
        QTest::newRow("notifications not a boolean: no") << QByteArray("notificationsEnabled=no\n") << StoredSettings{};
        QTest::newRow("notifications in other case") << QByteArray("notificationsEnabled=False\n") << StoredSettings{};
        QTest::newRow("flags not booleans") << QByteArray("launchAtLogin=yes\nhotkeyEnabled=1\n") << StoredSettings{};
        // With no usable key code the modifiers are dropped as well: 4096 does not come through,
        // and the result equals a first start. The rows with a negative, fractional or non-numeric
        // key code follow the same rule.
        QTest::newRow("key code 0 means none stored")
            << QByteArray("hotkeyKeyCode=0\nhotkeyModifiers=4096\n") << StoredSettings{};
        QTest::newRow("space without modifiers")
            << QByteArray("hotkeyKeyCode=49\nhotkeyModifiers=0\n") << withShortcut(49, 0);
        QTest::newRow("modifiers absent") << QByteArray("hotkeyKeyCode=12\n") << withShortcut(12, 0);
        // The other way round, bad modifiers do not cost the key code: 12 is kept and the
        // modifiers become 0.
        QTest::newRow("modifiers not a number")
            << QByteArray("hotkeyKeyCode=12\nhotkeyModifiers=shift\n") << withShortcut(12, 0);
        QTest::newRow("modifiers without a key code") << QByteArray("hotkeyModifiers=4096\n") << StoredSettings{};
        QTest::newRow("largest 32-bit values") << QByteArray("hotkeyKeyCode=4294967295\nhotkeyModifiers=4294967295\n")
                                               << withShortcut(4294967295u, 4294967295u);
        // 4294967296 is 2^32, one more than a quint32 holds. It must be refused and not cut down
        // to its low 32 bits, which would be 0.
        QTest::newRow("key code beyond 32 bits")
            << QByteArray("hotkeyKeyCode=4294967296\nhotkeyModifiers=256\n") << StoredSettings{};
        QTest::newRow("modifiers beyond 32 bits")
            << QByteArray("hotkeyKeyCode=12\nhotkeyModifiers=4294967296\n") << withShortcut(12, 0);
        QTest::newRow("negative key code") << QByteArray("hotkeyKeyCode=-3\nhotkeyModifiers=256\n") << StoredSettings{};
        QTest::newRow("key code not a number")
            << QByteArray("hotkeyKeyCode=M\nhotkeyModifiers=256\n") << StoredSettings{};
        QTest::newRow("key code with a fraction")
            << QByteArray("hotkeyKeyCode=12.5\nhotkeyModifiers=256\n") << StoredSettings{};
        using Mode = ProxySettings::Mode;
        using Type = ProxySettings::Type;
        QTest::newRow("manual SOCKS5 proxy")
            << QByteArray("proxyMode=manual\nproxyType=socks5\nproxyHost=proxy.example\nproxyPort=1080\n"
                          "proxyUser=kivo\n")
            << withProxy(Mode::Manual, Type::Socks5, QStringLiteral("proxy.example"), 1080, QStringLiteral("kivo"));
        QTest::newRow("no proxy") << QByteArray("proxyMode=none\n") << withProxy(Mode::None, Type::Http, {}, 0, {});
        QTest::newRow("proxy mode and type unknown")
            << QByteArray("proxyMode=Manual\nproxyType=socks4\n") << StoredSettings{};
        // A port typed out of range is kept, so the field shows it with its error; more than five digits was
        // never typed there.
        QTest::newRow("proxy port out of range")
            << QByteArray("proxyMode=manual\nproxyPort=70000\n") << withProxy(Mode::Manual, Type::Http, {}, 70000, {});
        // 123456 has six digits and loads as 0, whereas the five digits of 70000 above are kept
        // although no port is that high.
        QTest::newRow("proxy port beyond the field")
            << QByteArray("proxyMode=manual\nproxyPort=123456\n") << withProxy(Mode::Manual, Type::Http, {}, 0, {});
        QTest::newRow("proxy port not a number")
            << QByteArray("proxyMode=manual\nproxyPort=http\n") << withProxy(Mode::Manual, Type::Http, {}, 0, {});
        // 0x2e would be 46 if the prefix were understood, but key codes are read as decimal
        // digits.
        QTest::newRow("key code in hexadecimal")
            << QByteArray("hotkeyKeyCode=0x2e\nhotkeyModifiers=256\n") << StoredSettings{};
        QTest::newRow("other entries ignored")
            << QByteArray("kivo_api_key=sk-old\ntierToRestore=pro\n") << StoredSettings{};
    }

    void loadsAFile() {
        QFETCH(QByteArray, stored);
        // General is the section in which QSettings keeps keys that have no group, so load() finds
        // the entries by their bare names.
        const QString path = fileWith("[General]\n" + stored);
        // Without this check, a row that expects the defaults could pass although its text was
        // never written.
        QVERIFY(!path.isEmpty());
        QTEST(StoredSettings::load(QSettings(path, QSettings::IniFormat)), "expected");
    }

    // Values set in this run and not yet read back from disk keep their types.
    void loadsValuesNotYetWritten_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<StoredSettings>("expected");

        StoredSettings notificationsOff;
        notificationsOff.notificationsEnabled = false;
        QTest::newRow("boolean") << QStringLiteral("notificationsEnabled") << QVariant(false) << notificationsOff;
        // A flag set as the integer 0 is refused just like the text "0" in a file: it has to be a
        // boolean or one of the two words.
        QTest::newRow("number for a flag") << QStringLiteral("notificationsEnabled") << QVariant(0) << StoredSettings{};
        QTest::newRow("number for the size") << QStringLiteral("popoverSize") << QVariant(0) << StoredSettings{};
        QTest::newRow("unsigned key code") << QStringLiteral("hotkeyKeyCode") << QVariant(49u) << withShortcut(49, 0);
        QTest::newRow("negative key code") << QStringLiteral("hotkeyKeyCode") << QVariant(-1) << StoredSettings{};
        // The maximum is widened to qlonglong before 1 is added; in 32-bit unsigned arithmetic the
        // sum would wrap to 0 and test a different case.
        QTest::newRow("key code beyond 32 bits")
            << QStringLiteral("hotkeyKeyCode") << QVariant(qlonglong(std::numeric_limits<quint32>::max()) + 1)
            << StoredSettings{};
        // QVariant converts a list with one string to that string, so a plain conversion would
        // accept this as 49.
        QTest::newRow("key code as a list")
            << QStringLiteral("hotkeyKeyCode") << QVariant(QStringList{QStringLiteral("49")}) << StoredSettings{};
    }

    void loadsValuesNotYetWritten() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The file is empty, so what load() finds can come only from the setValue() call below.
        // There is no sync() between the two, which leaves the value in memory with the type it
        // was set with.
        QSettings settings(fileWith({}), QSettings::IniFormat);
        settings.setValue(key, value);
        QTEST(StoredSettings::load(settings), "expected");
    }

    // Saved and loaded values have their own columns because the last row does not come back
    // unchanged.
    void whatIsSavedComesBack_data() {
        QTest::addColumn<StoredSettings>("saved");
        QTest::addColumn<StoredSettings>("loaded");

        QTest::newRow("first start") << StoredSettings{} << StoredSettings{};
        QTest::newRow("all changed") << allChanged() << allChanged();
        for (const PopoverSize::Size size : PopoverSize::allCases) {
            QTest::addRow("size %s", qPrintable(PopoverSize::storedText(size))) << withSize(size) << withSize(size);
        }
        QTest::newRow("largest 32-bit values")
            << withShortcut(4294967295u, 4294967295u) << withShortcut(4294967295u, 4294967295u);
        QTest::newRow("a key without modifiers") << withShortcut(49, 0) << withShortcut(49, 0);
        // The user name contains a comma, which would come back as a list if it were written
        // without quotes.
        const StoredSettings manualProxy =
            withProxy(ProxySettings::Mode::Manual, ProxySettings::Type::Socks5, QStringLiteral("proxy.example"), 1080,
                      QStringLiteral("Doe, John"));
        QTest::newRow("manual proxy") << manualProxy << manualProxy;
        // 65536 is one above the highest port but has five digits, so it survives the round trip,
        // as do the empty host and user.
        const StoredSettings halfTyped =
            withProxy(ProxySettings::Mode::Manual, ProxySettings::Type::Http, QString(), 65536, QString());
        QTest::newRow("manual proxy half typed") << halfTyped << halfTyped;
        // The A key cannot be stored: key code 0 reads as no shortcut.
        QTest::newRow("key code 0") << withShortcut(0, 4096) << StoredSettings{};
    }

    void whatIsSavedComesBack() {
        QFETCH(StoredSettings, saved);
        const QString path = fileWith({});
        {
            // The first load sees the values while this object still holds them. Its destructor at
            // the end of the block writes them out, so the block must close before the second
            // object opens the same path.
            QSettings settings(path, QSettings::IniFormat);
            saved.save(settings);
            QTEST(StoredSettings::load(settings), "loaded");
        }
        QTEST(StoredSettings::load(QSettings(path, QSettings::IniFormat)), "loaded");
    }

    // The file of an existing user reads the same, and a save writes what earlier versions wrote, with the
    // proxy's entries added, leaving the entries that are not preferences alone.
    void keepsTheFormatOnDisk() {
        // The text also has a tierToRestore entry, which must not affect the result.
        QCOMPARE(StoredSettings::load(QSettings(fileWith(savedByEarlierVersions), QSettings::IniFormat)), allChanged());

        const QString path = fileWith("[General]\ntierToRestore=pro\n");
        {
            // The block ends before contents() reads the path, because the destructor of
            // `settings` is what writes the file.
            QSettings settings(path, QSettings::IniFormat);
            allChanged().save(settings);
        }
        // The entries are expected in alphabetical order, so the five proxy lines belong between
        // popoverSize and tierToRestore. Replacing the name tierToRestore with those lines plus
        // the name itself puts them there. The replacement works on a copy, as the constant cannot
        // be changed.
        QCOMPARE(contents(path), QByteArray(savedByEarlierVersions)
                                     .replace("tierToRestore", "proxyHost=\nproxyMode=system\nproxyPort=0\n"
                                                               "proxyType=http\nproxyUser=\ntierToRestore"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(StoredSettingsTest)
#include "StoredSettingsTest.moc"
