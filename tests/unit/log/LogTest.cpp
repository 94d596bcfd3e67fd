#include "Log.h"
#include "LocalizedText.h"
#include "LogCapture.h"

#include <QTest>

class LogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Ordinary text is written byte for byte; control characters and line separators become visible
    // escapes, so no text can end a line and start one of its own.
    void escapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");

        QTest::newRow("ordinary") << "Current tier: premium"
                                  << "[KIVO] Current tier: premium";
        QTest::newRow("quotes, backslashes and non-ASCII stay")
            << QStringLiteral("Revert FAILED: apiError(\"Tier \\\"locked\\\"\") – é 日本 🙂")
            << QStringLiteral("[KIVO] Revert FAILED: apiError(\"Tier \\\"locked\\\"\") – é 日本 🙂");
        QTest::newRow("line feed") << "pro\n[KIVO] Revert successful"
                                   << "[KIVO] pro\\n[KIVO] Revert successful";
        QTest::newRow("carriage return and tab") << "a\r\n\tb"
                                                 << "[KIVO] a\\r\\n\\tb";
        QTest::newRow("terminal escape") << "\x1b[2Jcleared"
                                         << "[KIVO] \\x1b[2Jcleared";
        QTest::newRow("NUL and DEL") << QString::fromUtf16(u"a\u0000b\u007f", 4) << "[KIVO] a\\x00b\\x7f";
        QTest::newRow("C1 next line") << QString::fromUtf16(u"a\u0085b") << "[KIVO] a\\x85b";
        QTest::newRow("Unicode line and paragraph separators")
            << QString::fromUtf16(u"a\u2028b\u2029c") << "[KIVO] a\\u2028b\\u2029c";
    }

    void escapes() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        LogCapture capture;
        kivoLog(text);
        QCOMPARE(capture.lines(), QStringList{line});
    }

    // Lines without the prefix are escaped the same way.
    void unprefixedLines() {
        LogCapture capture;
        kivoLogLine(QStringLiteral("Failed to set launch at login: no\nway"));
        QCOMPARE(capture.lines(), QStringList{QStringLiteral("Failed to set launch at login: no\\nway")});
    }

    // Traces are written, escaped like every line, only while their category is on for debug messages.
    void tracesFollowTheirCategory() {
        QLoggingCategory category("kivo.test", QtInfoMsg);
        LogCapture capture;
        kivoTrace(category, QStringLiteral("hidden"));
        category.setEnabled(QtDebugMsg, true);
        kivoTrace(category, QStringLiteral("shown\n"));
        QCOMPARE(capture.lines(), QStringList{QStringLiteral("[KIVO] shown\\n")});
    }

    // A reason's arguments go in as they are: one that holds a placeholder of its own is not filled in again.
    void localizedTextFillsEachPlaceholderOnce_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringList{QStringLiteral("Bind"), QStringLiteral("denied")}
                               << QStringLiteral("the desktop portal's Bind failed: denied");
        QTest::newRow("a %2 in the first") << QStringList{QStringLiteral("Bind%2"), QStringLiteral("denied")}
                                           << QStringLiteral("the desktop portal's Bind%2 failed: denied");
        QTest::newRow("a %1 in the second") << QStringList{QStringLiteral("Bind"), QStringLiteral("no %1 here")}
                                            << QStringLiteral("the desktop portal's Bind failed: no %1 here");
    }
    void localizedTextFillsEachPlaceholderOnce() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const LocalizedText text("GlobalShortcut", "the desktop portal's %1 failed: %2", arguments);
        QCOMPARE(text.english(), expected);
        QCOMPARE(text.translated(), expected);
    }
};

QTEST_GUILESS_MAIN(LogTest)
#include "LogTest.moc"
