/*
 * Drives the hotkey service with a scripted backend and checks the exact log lines, the live
 * counts and which callback runs. Each test keeps a shared Backing, through which it sets the
 * statuses the backend returns and reads what the service asked of it. Logs and counts are read
 * right after each call with no event loop in between, so with this backend a registration has to
 * finish before registerHotkey() returns. LogCapture is created after the set-up steps whose lines
 * should stay out of the comparison.
 */
#include "HotkeyService.h"
#include "LogCapture.h"
#include "ScriptedHotkeyBackend.h"

#include <QTest>

namespace {

// The lines that precede the outcome, whatever it is. The binary form has no padding: 768 gives
// 1100000000 and 0 gives a single 0.
const QStringList registerPreamble(quint32 keyCode, quint32 modifiers, const QString &binary) {
    return {
        QStringLiteral("[KIVO] HotkeyService.register called"),
        QStringLiteral("[KIVO]   keyCode: %1").arg(keyCode),
        QStringLiteral("[KIVO]   modifiers: %1 (binary: %2)").arg(modifiers).arg(binary),
        QStringLiteral("[KIVO]   Expected Carbon values: cmdKey=256, shiftKey=512, optionKey=2048, controlKey=4096"),
    };
}

} // namespace

class TestHotkeyService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registersAndLogsInOrder_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("binary");
        QTest::newRow("default ⌘⇧M") << 46u << 768u << "1100000000";
        QTest::newRow("⌥⌃Space") << 49u << 6144u << "1100000000000";
        // 4096 + 2048 + 512 + 256; the zero in 11011 is bit 10 (1024), which none of the four
        // modifiers uses.
        QTest::newRow("unnamed key, all four") << 122u << 6912u << "1101100000000";
        QTest::newRow("no modifiers") << 0u << 0u << "0";
    }
    void registersAndLogsInOrder() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QFETCH(QString, binary);
        HotkeyService service;
        // The service takes ownership of the backend itself, so the test keeps this shared part to
        // look at afterwards.
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));

        LogCapture log;
        service.registerHotkey(keyCode, modifiers, [] {});

        // Registering begins with an unregister even when nothing is held. No status line comes
        // before it, since there is no hot key to release.
        QStringList expected{QStringLiteral("[KIVO] Hotkey unregistered")};
        expected << registerPreamble(keyCode, modifiers, binary);
        expected << QStringLiteral("[KIVO] Event handler installed successfully")
                 << QStringLiteral("[KIVO] Hotkey registered successfully!")
                 << QStringLiteral("[KIVO]   hotKeyRef: 0x2e0300");
        QCOMPARE(log.lines(), expected);
        QCOMPARE(backend->lastKeyCode, keyCode);
        QCOMPARE(backend->lastModifiers, modifiers);
    }

    void reRegisteringLeavesExactlyOneHotkey() {
        HotkeyService service;
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));
        service.registerHotkey(46, 768, [] {});

        LogCapture log;
        service.registerHotkey(40, 6144, [] {});

        // The old hot key is released before the new one is asked for, so the two never compete.
        QCOMPARE(log.lines().mid(0, 3), (QStringList{QStringLiteral("[KIVO] UnregisterEventHotKey status: 0"),
                                                     QStringLiteral("[KIVO] Hotkey unregistered"),
                                                     QStringLiteral("[KIVO] HotkeyService.register called")}));
        QCOMPARE(log.lines().last(), QStringLiteral("[KIVO]   hotKeyRef: 0x2e0300"));
        // One each, not two: the handler is replaced along with the hot key.
        QCOMPARE(backend->liveHotkeys, 1);
        QCOMPARE(backend->liveHandlers, 1);
    }

    void failuresLogTheSignedStatusAndLeaveNothingInstalled_data() {
        QTest::addColumn<int>("installStatus");
        QTest::addColumn<int>("registerStatus");
        QTest::addColumn<QString>("errorLine");
        QTest::addColumn<int>("registerCalls");
        // The last column is 0 because a refused handler must stop the sequence before a hot key
        // is requested.
        QTest::newRow("handler refused") << -9876 << 0 << "[KIVO] ERROR: Failed to install event handler: -9876" << 0;
        // Here the handler is already installed when the hot key fails, so it has to be taken down
        // again to reach zero live handlers.
        QTest::newRow("combination taken (X BadAccess)")
            << 0 << 10 << "[KIVO] ERROR: Failed to register hotkey: 10" << 1;
        QTest::newRow("key not on keyboard") << 0 << -3 << "[KIVO] ERROR: Failed to register hotkey: -3" << 1;
    }
    void failuresLogTheSignedStatusAndLeaveNothingInstalled() {
        QFETCH(int, installStatus);
        QFETCH(int, registerStatus);
        QFETCH(QString, errorLine);
        QFETCH(int, registerCalls);
        HotkeyService service;
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        backend->installStatus = installStatus;
        backend->registerStatus = registerStatus;
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));

        LogCapture log;
        service.registerHotkey(46, 768, [] {});

        // The error is the last line, so the clean-up after a failure adds nothing to the log.
        QCOMPARE(log.lines().last(), errorLine);
        QVERIFY(!log.lines().contains(QStringLiteral("[KIVO] Hotkey registered successfully!")));
        QCOMPARE(backend->registerCalls, registerCalls);
        QCOMPARE(backend->liveHandlers, 0);
        QCOMPARE(backend->liveHotkeys, 0);

        // Nothing is registered, so the next unregister has no hot key to release.
        log.clear();
        service.unregisterHotkey();
        // A status line before this one would mean that the service still believed it held a hot
        // key.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] Hotkey unregistered")});
    }

    // A missing backend takes the same path as a refused handler, with status -1, and must not
    // crash.
    void withoutBackendRegisteringReportsUnsupported() {
        HotkeyService service;
        LogCapture log;
        service.registerHotkey(46, 768, [] {});
        QStringList expected{QStringLiteral("[KIVO] Hotkey unregistered")};
        expected << registerPreamble(46, 768, QStringLiteral("1100000000"))
                 << QStringLiteral("[KIVO] ERROR: Failed to install event handler: -1");
        QCOMPARE(log.lines(), expected);
    }

    // An error status from the backend is only logged. Both counts still drop to zero, and the
    // second call has nothing left to release, so it logs just the final line.
    void unregisterLogsTheBackendStatusAndReleasesBoth() {
        HotkeyService service;
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        backend->unregisterStatus = -9878;
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));
        service.registerHotkey(46, 768, [] {});

        LogCapture log;
        service.unregisterHotkey();
        service.unregisterHotkey();
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("[KIVO] UnregisterEventHotKey status: -9878"),
                                           QStringLiteral("[KIVO] Hotkey unregistered"),
                                           QStringLiteral("[KIVO] Hotkey unregistered")}));
        QCOMPARE(backend->liveHotkeys, 0);
        QCOMPARE(backend->liveHandlers, 0);
    }

    void pressRunsTheCurrentCallbackOnly() {
        HotkeyService service;
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));
        int first = 0;
        int second = 0;
        service.registerHotkey(46, 768, [&] { ++first; });
        // Same shortcut, different action: the new callback has to replace the old one even though
        // the keys are unchanged.
        service.registerHotkey(46, 768, [&] { ++second; });

        LogCapture log;
        backend->press();
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<")});
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);

        // After unregistering, a late press (already queued by the desktop) finds the slot empty.
        service.unregisterHotkey();
        // Called directly, because the backend no longer has a live hot key that could be pressed.
        // The count stays at 1 and the empty slot must be tolerated.
        service.handleHotkeyEvent();
        QCOMPARE(second, 1);
    }

    void callbackSurvivesAFailedRegistration() {
        // The stored action stays so the next save that succeeds needs nothing more.
        HotkeyService service;
        const auto backend = std::make_shared<ScriptedHotkeyBackend::Backing>();
        backend->registerStatus = 10;
        service.setBackend(std::make_unique<ScriptedHotkeyBackend>(backend));
        int presses = 0;
        service.registerHotkey(46, 768, [&] { ++presses; });
        // The registration failed with status 10, yet the event still runs the action. Only
        // unregisterHotkey(), as in the test above, empties the slot.
        service.handleHotkeyEvent();
        QCOMPARE(presses, 1);
    }
};

QTEST_GUILESS_MAIN(TestHotkeyService)
#include "tst_hotkeyservice.moc"
