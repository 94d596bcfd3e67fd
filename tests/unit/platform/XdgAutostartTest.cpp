#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString execLine(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Exec=")) {
            return QString::fromUtf8(line.mid(5));
        }
    }
    return {};
}
} // namespace

// The login item as an autostart entry in a private config folder.
class XdgAutostartTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void cleanup() { QDir(m_config.filePath(QStringLiteral("autostart"))).removeRecursively(); }

    void writesAndRemovesTheEntry() {
        XdgAutostart item(QStringLiteral("kivo"), QStringLiteral("/usr/bin/kivo"));
        const QString entry = m_config.filePath(QStringLiteral("autostart/kivo.desktop"));
        QCOMPARE(item.entryPath(), entry);

        QVERIFY(item.setEnabled(true));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        QCOMPARE(execLine(entry), QStringLiteral("\"/usr/bin/kivo\""));

        QVERIFY(item.setEnabled(false));
        QVERIFY(!QFile::exists(entry));
        // Nothing to remove is no failure.
        QVERIFY(item.setEnabled(false));
    }

    // Exec quotes the path and escapes what the quoting rules and the string escapes make special.
    void quotesTheExecutable_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");

        QTest::newRow("space") << QStringLiteral("/opt/My Apps/kivo") << QStringLiteral("\"/opt/My Apps/kivo\"");
        QTest::newRow("double quote") << QStringLiteral("/opt/a\"b/kivo") << QStringLiteral("\"/opt/a\\\\\"b/kivo\"");
        QTest::newRow("dollar and backtick")
            << QStringLiteral("/opt/$HOME`id`/kivo") << QStringLiteral("\"/opt/\\\\$HOME\\\\`id\\\\`/kivo\"");
        QTest::newRow("backslash") << QStringLiteral("/opt/a\\b/kivo") << QStringLiteral("\"/opt/a\\\\\\\\b/kivo\"");
        QTest::newRow("field code") << QStringLiteral("/opt/100%u/kivo") << QStringLiteral("\"/opt/100%%u/kivo\"");
        QTest::newRow("line break") << QStringLiteral("/opt/a\nb/kivo") << QStringLiteral("\"/opt/a\\nb/kivo\"");
    }

    void quotesTheExecutable() {
        QFETCH(QString, executable);
        XdgAutostart item(QStringLiteral("kivo"), executable);
        QVERIFY(item.setEnabled(true));
        QTEST(execLine(item.entryPath()), "exec");
    }

    void reportsAFolderItCannotUse() {
        QFile blocker(m_config.filePath(QStringLiteral("autostart")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        XdgAutostart item(QStringLiteral("kivo"), QStringLiteral("/usr/bin/kivo"));
        const std::expected<void, QString> result = item.setEnabled(true);
        QVERIFY(!result);
        QVERIFY(!result.error().isEmpty());
        QVERIFY(blocker.remove());
    }
};

QTEST_GUILESS_MAIN(XdgAutostartTest)
#include "XdgAutostartTest.moc"
