#include "XdgAutostart.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
const QString appId = QStringLiteral("chat.kivo.KIVO");

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString value(const QString &path, const QByteArray &key) {
    for (const QByteArray &line : readAll(path).split('\n')) {
        if (line.startsWith(key + '='))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return {};
}

bool writeFile(const QString &path, const QByteArray &text, QFile::Permissions permissions = {}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

constexpr QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
} // namespace

// The login item as an autostart entry in a private config folder, with a private PATH.
class XdgAutostartTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;
    QTemporaryDir m_programs;

    QString autostart(const QString &name) const { return m_config.filePath(QStringLiteral("autostart/") + name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        QVERIFY(m_programs.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        // An installed kivo in usr/bin, on PATH through the linked folder bin (as on merged-/usr systems), and a
        // build-folder copy that is not on PATH.
        QDir programs(m_programs.path());
        QVERIFY(programs.mkpath(QStringLiteral("usr/bin")));
        QVERIFY(programs.mkpath(QStringLiteral("build")));
        QVERIFY(
            QFile::link(m_programs.filePath(QStringLiteral("usr/bin")), m_programs.filePath(QStringLiteral("bin"))));
        QVERIFY(writeFile(m_programs.filePath(QStringLiteral("usr/bin/kivo")), "#!/bin/sh\n", executable));
        QVERIFY(writeFile(m_programs.filePath(QStringLiteral("build/kivo")), "#!/bin/sh\n", executable));
        qputenv("PATH", QFile::encodeName(m_programs.filePath(QStringLiteral("bin"))));
    }

    void cleanup() { QDir(m_config.filePath(QStringLiteral("autostart"))).removeRecursively(); }

    void writesAndRemovesTheEntry() {
        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        const QString entry = autostart(QStringLiteral("chat.kivo.KIVO.desktop"));
        QCOMPARE(item.entryPath(), entry);

        QVERIFY(item.setEnabled(true));
        const QByteArray text = readAll(entry);
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QCOMPARE(value(entry, "Type"), QStringLiteral("Application"));
        QCOMPARE(value(entry, "Icon"), appId);
        // A later start where the session reads it: the tray may come up after KIVO.
        QCOMPARE(value(entry, "X-GNOME-Autostart-Delay"), QStringLiteral("3"));
        QCOMPARE(value(entry, "X-KDE-autostart-after"), QStringLiteral("panel"));
        QCOMPARE(value(entry, "X-LXQt-Need-Tray"), QStringLiteral("true"));
        // The mark by which KIVO knows the entry as its own.
        QCOMPARE(value(entry, "X-KIVO-Managed"), QStringLiteral("true"));

        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(entry));
        // Nothing to remove is no failure.
        QVERIFY(item.setEnabled(false));
    }

    // The installed program starts by its name, as the desktop file starts it; another copy by its path.
    void startsTheInstalledCommandByName_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("exec");

        QTest::newRow("the program on PATH") << QStringLiteral("bin/kivo") << QStringLiteral("kivo");
        QTest::newRow("the same, by its real path") << QStringLiteral("usr/bin/kivo") << QStringLiteral("kivo");
        QTest::newRow("a build folder") << QStringLiteral("build/kivo") << QStringLiteral("%1/build/kivo");
        QTest::newRow("a name not on PATH") << QStringLiteral("build/kivo-dev") << QStringLiteral("%1/build/kivo-dev");
    }

    void startsTheInstalledCommandByName() {
        QFETCH(QString, running);
        QFETCH(QString, exec);
        XdgAutostart item(appId, m_programs.filePath(running));
        QVERIFY(item.setEnabled(true));
        QCOMPARE(value(item.entryPath(), "Exec"), exec.contains(u'%') ? exec.arg(m_programs.path()) : exec);
    }

    // Exec quotes a path that needs it and escapes what the quoting rules and the string escapes make special.
    void quotesTheExecutable_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");

        QTest::newRow("plain") << QStringLiteral("/opt/kivo-1.0/bin/kivo") << QStringLiteral("/opt/kivo-1.0/bin/kivo");
        QTest::newRow("space") << QStringLiteral("/opt/My Apps/kivo") << QStringLiteral("\"/opt/My Apps/kivo\"");
        QTest::newRow("double quote") << QStringLiteral("/opt/a\"b/kivo") << QStringLiteral("\"/opt/a\\\\\"b/kivo\"");
        QTest::newRow("dollar and backtick")
            << QStringLiteral("/opt/$HOME`id`/kivo") << QStringLiteral("\"/opt/\\\\$HOME\\\\`id\\\\`/kivo\"");
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/kivo") << QStringLiteral("\"/opt/a\\\\\\\\b/kivo\"");
        QTest::newRow("field code") << QStringLiteral("/opt/100%u/kivo") << QStringLiteral("\"/opt/100%%u/kivo\"");
        QTest::newRow("line break") << QStringLiteral("/opt/a\nb/kivo") << QStringLiteral("\"/opt/a\\nb/kivo\"");
        QTest::newRow("semicolon") << QStringLiteral("/opt/a;b/kivo") << QStringLiteral("\"/opt/a;b/kivo\"");
    }

    void quotesTheExecutable() {
        QFETCH(QString, executable);
        XdgAutostart item(appId, executable);
        QVERIFY(item.setEnabled(true));
        QTEST(value(item.entryPath(), "Exec"), "exec");
    }

    // Earlier versions wrote autostart/kivo.desktop; it goes when the setting is next written either way, and
    // a file of that name that is not KIVO's stays.
    void removesTheEntryOfEarlierVersions_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QByteArray>("legacy");
        QTest::addColumn<bool>("kept");

        const QByteArray ours = "[Desktop Entry]\nType=Application\nName=KIVO\nExec=\"/home/u/kivo/build/kivo\"\n";
        const QByteArray other = "[Desktop Entry]\nType=Application\nName=Kivo Photo Sync\nExec=kivo\n";
        QTest::newRow("ours, enabling") << true << ours << false;
        QTest::newRow("ours, disabling") << false << ours << false;
        QTest::newRow("another program's") << true << other << true;
    }

    void removesTheEntryOfEarlierVersions() {
        QFETCH(bool, enabled);
        QFETCH(QByteArray, legacy);
        QFETCH(bool, kept);
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));
        const QString legacyPath = autostart(QStringLiteral("kivo.desktop"));
        QVERIFY(writeFile(legacyPath, legacy));

        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        QVERIFY(item.setEnabled(enabled));
        QCOMPARE(QFile::exists(legacyPath), kept);
        QCOMPARE(QFile::exists(item.entryPath()), enabled);
    }

    // A new entry that cannot be written leaves the old one, so the next login still starts KIVO.
    void keepsTheOldEntryWhenTheNewOneFails() {
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));
        const QString legacyPath = autostart(QStringLiteral("kivo.desktop"));
        QVERIFY(writeFile(legacyPath, "[Desktop Entry]\nName=KIVO\n"));
        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        // A folder where the entry's file should be: it cannot be replaced.
        QVERIFY(QDir().mkpath(item.entryPath()));

        const std::expected<void, LocalizedText> result = item.setEnabled(true);
        QVERIFY(!result);
        QVERIFY(QFile::exists(legacyPath));
    }

    // What stands at the entry's path decides whether KIVO may replace or remove it: only entries it wrote.
    void touchesOnlyItsOwnEntry_data() {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("ours");

        const QByteArray earlier = "[Desktop Entry]\nType=Application\nName=KIVO\nExec=/old/build/kivo\n"
                                   "Icon=chat.kivo.KIVO\nTerminal=false\nX-GNOME-Autostart-enabled=true\n"
                                   "X-GNOME-Autostart-Delay=3\nX-MATE-Autostart-Delay=3\nX-KDE-autostart-phase=2\n"
                                   "X-KDE-autostart-after=panel\nX-LXQt-Need-Tray=true\n";
        QTest::newRow("marked, another program path")
            << QByteArray("[Desktop Entry]\nName=KIVO\nExec=/elsewhere/kivo\nX-KIVO-Managed = true\n") << true;
        QTest::newRow("an earlier version's, unmarked") << earlier << true;
        QTest::newRow("the user's own copy of the desktop file")
            << QByteArray("[Desktop Entry]\nType=Application\nName=KIVO\nExec=kivo --verbose\nIcon=chat.kivo.KIVO\n")
            << false;
        QTest::newRow("an earlier version's, edited") << earlier + "Hidden=true\n" << false;
        QTest::newRow("marked only in another group")
            << QByteArray("[Desktop Entry]\nName=KIVO\nExec=kivo\n[Desktop Action x]\nX-KIVO-Managed=true\n") << false;
        QTest::newRow("marked false") << QByteArray("[Desktop Entry]\nName=KIVO\nExec=kivo\nX-KIVO-Managed=false\n")
                                      << false;
    }

    void touchesOnlyItsOwnEntry() {
        QFETCH(QByteArray, existing);
        QFETCH(bool, ours);
        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));

        for (const bool enabled : {true, false}) {
            QVERIFY(writeFile(item.entryPath(), existing));
            const std::expected<void, LocalizedText> result = item.setEnabled(enabled);
            QCOMPARE(result.has_value(), ours);
            if (ours) {
                QCOMPARE(QFile::exists(item.entryPath()), enabled);
                if (enabled)
                    QCOMPARE(readAll(item.entryPath()), item.entryText().toUtf8());
            } else {
                QCOMPARE(result.error().english(),
                         item.entryPath() + QStringLiteral(" was not written by KIVO; KIVO leaves it "
                                                           "as it is"));
                QCOMPARE(readAll(item.entryPath()), existing);
            }
        }
    }

    // An entry that is a link is neither written through nor removed: what it points to stays as it was.
    void leavesALinkAlone() {
        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));
        const QString target = m_config.filePath(QStringLiteral("notes.txt"));
        const QByteArray notes = "the user's notes\n";
        QVERIFY(writeFile(target, notes));
        QVERIFY(QFile::link(target, item.entryPath()));
        // A link to an entry KIVO wrote is left alone all the same, and so is one that points nowhere.
        const QString kivoEntry = m_config.filePath(QStringLiteral("kept.desktop"));
        QVERIFY(writeFile(kivoEntry, item.entryText().toUtf8()));

        for (const QString &pointsTo : {target, kivoEntry, m_config.filePath(QStringLiteral("gone"))}) {
            QVERIFY(QFile::remove(item.entryPath()));
            QVERIFY(QFile::link(pointsTo, item.entryPath()));
            for (const bool enabled : {true, false}) {
                const std::expected<void, LocalizedText> result = item.setEnabled(enabled);
                QVERIFY(!result);
                QCOMPARE(result.error().english(),
                         item.entryPath() + QStringLiteral(" is a link; KIVO leaves it as it is"));
                QCOMPARE(QFileInfo(item.entryPath()).symLinkTarget(), pointsTo);
            }
        }
        QCOMPARE(readAll(target), notes);
        QCOMPARE(readAll(kivoEntry), item.entryText().toUtf8());
        QVERIFY(QFile::remove(target));
        QVERIFY(QFile::remove(kivoEntry));
    }

    // A folder the user may not write to: the change fails with the system's reason (root may write anywhere).
    void reportsAFolderItMayNotWrite() {
        if (geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));
        const QString folder = m_config.filePath(QStringLiteral("autostart"));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        XdgAutostart item(appId, QStringLiteral("/usr/bin/kivo"));
        const std::expected<void, LocalizedText> result = item.setEnabled(true);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(!result);
        QVERIFY(!result.error().isEmpty());
        QVERIFY(!QFile::exists(item.entryPath()));
    }

    // On a full disk the change fails and the entry that was there stays as it was, never emptied.
    void keepsTheEntryWhenTheDiskIsFull() {
        XdgAutostart item(appId, m_programs.filePath(QStringLiteral("build/kivo")));
        QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("autostart")));
        XdgAutostart earlier(appId, m_programs.filePath(QStringLiteral("usr/bin/kivo")));
        QVERIFY(earlier.setEnabled(true));
        const QByteArray before = readAll(earlier.entryPath());
        std::expected<void, LocalizedText> result;
        {
            const FileSizeLimit full(16);
            result = item.setEnabled(true);
        }
        QVERIFY(!result);
        QCOMPARE(result.error().english(), QStringLiteral("File too large"));
        QCOMPARE(readAll(item.entryPath()), before);
        QCOMPARE(QDir(m_config.filePath(QStringLiteral("autostart"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("chat.kivo.KIVO.desktop")});
    }

    void reportsAFolderItCannotUse() {
        QVERIFY(writeFile(m_config.filePath(QStringLiteral("autostart")), {}));

        XdgAutostart item(appId, QStringLiteral("/usr/bin/kivo"));
        const std::expected<void, LocalizedText> result = item.setEnabled(true);
        QVERIFY(!result);
        QVERIFY(!result.error().isEmpty());
        QVERIFY(QFile::remove(m_config.filePath(QStringLiteral("autostart"))));
    }
};

QTEST_GUILESS_MAIN(XdgAutostartTest)
#include "XdgAutostartTest.moc"
