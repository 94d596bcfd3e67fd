#include "HotkeyService.h"
#include "LogCapture.h"
#include "RunTask.h"
#include "ScriptedHotkeyBackend.h"

#include <QTest>

#include <algorithm>
#include <optional>

namespace {

const QString registeredLine = QStringLiteral("[KIVO] Hotkey registered successfully!");

QStringList registerPreamble(quint32 keyCode, quint32 modifiers, const QString &binary) {
    return {
        QStringLiteral("[KIVO] HotkeyService.register called"),
        QStringLiteral("[KIVO]   keyCode: %1").arg(keyCode),
        QStringLiteral("[KIVO]   modifiers: %1 (binary: %2)").arg(modifiers).arg(binary),
        QStringLiteral("[KIVO]   Expected Carbon values: cmdKey=256, shiftKey=512, optionKey=2048, controlKey=4096"),
    };
}

// Registers and waits for the desktop's answer.
std::expected<void, QString> registerNow(
    HotkeyService &service, quint32 keyCode, quint32 modifiers, std::function<void()> callback = [] {}) {
    return runTask(service.registerHotkey(keyCode, modifiers, std::move(callback)), std::chrono::seconds(5))
        .value_or(std::unexpected(QStringLiteral("no answer")));
}

} // namespace

class HotkeyServiceTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<HotkeyScript> m_script;
    std::unique_ptr<HotkeyService> m_service;

private Q_SLOTS:
    void init() {
        m_script = std::make_shared<HotkeyScript>();
        m_service = std::make_unique<HotkeyService>();
        m_service->setBackend(std::make_unique<ScriptedHotkeyBackend>(m_script));
    }

    void registersAndLogsInOrder_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("modifiers");
        QTest::addColumn<QString>("binary");
        QTest::newRow("default ⌘⇧M") << 46u << 768u << "1100000000";
        QTest::newRow("⌥⌃Space") << 49u << 6144u << "1100000000000";
        QTest::newRow("unnamed key, all four") << 122u << 6912u << "1101100000000";
        QTest::newRow("no modifiers") << 0u << 0u << "0";
    }
    void registersAndLogsInOrder() {
        QFETCH(quint32, keyCode);
        QFETCH(quint32, modifiers);
        QFETCH(QString, binary);

        LogCapture log;
        // Answered at once, as an X11 grab is: everything is logged before the call returns.
        auto registration = m_service->registerHotkey(keyCode, modifiers, [] {});
        QVERIFY(registration.isReady());

        QStringList expected{QStringLiteral("[KIVO] Hotkey unregistered")};
        expected << registerPreamble(keyCode, modifiers, binary);
        expected << QStringLiteral("[KIVO] Event handler installed successfully") << registeredLine
                 << QStringLiteral("[KIVO]   hotKeyRef: 0x2e0300");
        QCOMPARE(log.lines(), expected);
        QCOMPARE(m_script->lastKeyCode, keyCode);
        QCOMPARE(m_script->lastModifiers, modifiers);
        QVERIFY(runTask(std::move(registration)).value_or(std::unexpected(QString())).has_value());
    }

    void reRegisteringLeavesExactlyOneHotkey() {
        QVERIFY(registerNow(*m_service, 46, 768));

        LogCapture log;
        QVERIFY(registerNow(*m_service, 40, 6144));

        QCOMPARE(log.lines().mid(0, 3), (QStringList{QStringLiteral("[KIVO] UnregisterEventHotKey status: 0"),
                                                     QStringLiteral("[KIVO] Hotkey unregistered"),
                                                     QStringLiteral("[KIVO] HotkeyService.register called")}));
        QCOMPARE(log.lines().last(), QStringLiteral("[KIVO]   hotKeyRef: 0x2e0300"));
        QCOMPARE(m_script->liveHotkeys, 1);
        QCOMPARE(m_script->liveHandlers, 1);
    }

    // A failure with the desktop's status number also writes the step's error line with that number.
    void failuresAreUnavailableWithTheReasonAndLeaveNothingInstalled_data() {
        QTest::addColumn<bool>("handlerRefused");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<int>("registerCalls");
        QTest::addColumn<QString>("errorLine");
        QTest::newRow("handler refused") << true << "no D-Bus session bus" << std::optional<int>() << 0 << QString();
        QTest::newRow("handler refused with a status") << true << "no event target" << std::optional(-9870) << 0
                                                       << "[KIVO] ERROR: Failed to install event handler: -9870";
        QTest::newRow("combination taken") << false << "another application has taken this key combination"
                                           << std::optional(10) << 1 << "[KIVO] ERROR: Failed to register hotkey: 10";
        QTest::newRow("key not on keyboard")
            << false << "the keyboard layout has no F19 key" << std::optional<int>() << 1 << QString();
    }
    void failuresAreUnavailableWithTheReasonAndLeaveNothingInstalled() {
        QFETCH(bool, handlerRefused);
        QFETCH(QString, reason);
        QFETCH(std::optional<int>, status);
        QFETCH(int, registerCalls);
        QFETCH(QString, errorLine);
        (handlerRefused ? m_script->installFailure : m_script->registerFailure) = HotkeyFailure(reason, status);

        LogCapture log;
        const auto result = registerNow(*m_service, 46, 768);
        QVERIFY(!result);
        QCOMPARE(result.error(), reason);

        QStringList lastLines{QStringLiteral("[KIVO] Global shortcut unavailable: ") + reason};
        if (!errorLine.isEmpty())
            lastLines.prepend(errorLine);
        QCOMPARE(log.lines().mid(log.lines().size() - lastLines.size()), lastLines);
        const auto errorLines = std::count_if(log.lines().cbegin(), log.lines().cend(), [](const QString &line) {
            return line.startsWith(QStringLiteral("[KIVO] ERROR: "));
        });
        QCOMPARE(errorLines, errorLine.isEmpty() ? 0 : 1);
        QVERIFY(!log.lines().contains(registeredLine));
        QCOMPARE(log.lines().contains(QStringLiteral("[KIVO] Event handler installed successfully")), !handlerRefused);
        QCOMPARE(m_script->registerCalls, registerCalls);
        QCOMPARE(m_script->liveHandlers, 0);
        QCOMPARE(m_script->liveHotkeys, 0);

        // Nothing is registered, so the next unregister has no hot key to release.
        log.clear();
        m_service->unregisterHotkey();
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] Hotkey unregistered")});

        // The next save tries again, and the desktop may agree this time.
        m_script->installFailure.reset();
        m_script->registerFailure.reset();
        QVERIFY(registerNow(*m_service, 46, 768));
        QCOMPARE(m_script->liveHotkeys, 1);
    }

    void withoutBackendTheReasonIsTheDesktops() {
        HotkeyService bare;
        LogCapture log;
        QVERIFY(!registerNow(bare, 46, 768));
        QCOMPARE(log.lines().last(),
                 QStringLiteral("[KIVO] Global shortcut unavailable: no way to bind global shortcuts was set up"));

        bare.setBackend(std::unexpected(QStringLiteral("the platform \"offscreen\" has neither an X server nor a "
                                                       "Wayland session")));
        log.clear();
        QCOMPARE(registerNow(bare, 46, 768).error(),
                 QStringLiteral("the platform \"offscreen\" has neither an X server nor a Wayland session"));
        QStringList expected{QStringLiteral("[KIVO] Hotkey unregistered")};
        expected << registerPreamble(46, 768, QStringLiteral("1100000000"))
                 << QStringLiteral("[KIVO] Global shortcut unavailable: the platform \"offscreen\" has neither an X "
                                   "server nor a Wayland session");
        QCOMPARE(log.lines(), expected);
    }

    void unregisterLogsTheBackendStatusAndReleasesBoth() {
        m_script->unregisterFailure = QStringLiteral("X error 2");
        QVERIFY(registerNow(*m_service, 46, 768));

        LogCapture log;
        m_service->unregisterHotkey();
        m_service->unregisterHotkey();
        QCOMPARE(log.lines(), (QStringList{QStringLiteral("[KIVO] UnregisterEventHotKey status: X error 2"),
                                           QStringLiteral("[KIVO] Hotkey unregistered"),
                                           QStringLiteral("[KIVO] Hotkey unregistered")}));
        QCOMPARE(m_script->liveHotkeys, 0);
        QCOMPARE(m_script->liveHandlers, 0);
    }

    void aLateAnswerIsLoggedOnlyOnConfirmation() {
        m_script->holdAnswers = true;
        LogCapture log;
        auto registration = m_service->registerHotkey(46, 768, [] {});
        QVERIFY(!registration.isReady());
        QCOMPARE(log.lines().last(), QStringLiteral("[KIVO] Event handler installed successfully"));

        m_script->release();
        QVERIFY(runTask(std::move(registration), std::chrono::seconds(5)).value_or(std::unexpected(QString())));
        QCOMPARE(log.lines().mid(log.lines().size() - 2),
                 (QStringList{registeredLine, QStringLiteral("[KIVO]   hotKeyRef: 0x2e0300")}));
    }

    void anOvertakenRegistrationReportsNothing() {
        m_script->holdAnswers = true;
        auto first = m_service->registerHotkey(46, 768, [] {});
        LogCapture log;
        // Switched off before the desktop answered: the answer is withdrawn and nothing binds.
        m_service->unregisterHotkey();
        m_script->release();
        const auto answer = runTask(std::move(first), std::chrono::seconds(5));
        QVERIFY(answer && !*answer);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] Hotkey unregistered")});
        QCOMPARE(m_script->liveHotkeys, 0);
        QCOMPARE(m_script->liveHandlers, 0);
    }

    void pressRunsTheCurrentCallbackOnly() {
        int first = 0;
        int second = 0;
        QVERIFY(registerNow(*m_service, 46, 768, [&] { ++first; }));
        QVERIFY(registerNow(*m_service, 46, 768, [&] { ++second; }));

        LogCapture log;
        m_script->press();
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<")});
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);

        // After unregistering, a late press (already queued by the desktop) finds the slot empty.
        m_service->unregisterHotkey();
        m_service->handleHotkeyEvent();
        QCOMPARE(second, 1);
    }

    void callbackSurvivesAFailedRegistration() {
        // The stored action stays so the next save that succeeds needs nothing more.
        m_script->registerFailure = HotkeyFailure(QStringLiteral("another application has taken this key combination"));
        int presses = 0;
        QVERIFY(!registerNow(*m_service, 46, 768, [&] { ++presses; }));
        m_service->handleHotkeyEvent();
        QCOMPARE(presses, 1);
    }
};

QTEST_GUILESS_MAIN(HotkeyServiceTest)
#include "HotkeyServiceTest.moc"
