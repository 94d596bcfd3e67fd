/*
 * Runs the hotkey service against a real X server, with key presses made by xdotool and rival
 * grabs held by a helper process. Each test gets a new service on the X11 backend, registers one
 * combination through registerDefault() and counts the handler's calls in m_presses. The tests
 * cover lock keys, a held key, release of the grabs, and refusal when another client already holds
 * one form of the combination.
 */
#include "X11HotkeyBackend.h"
#include "HotkeyBackends.h"
#include "HotkeyService.h"
#include "LogCapture.h"
#include "RunTask.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <X11/keysym.h>

#include <memory>

namespace {

// X modifier bits: Shift 0x01, Lock 0x02, Control 0x04, Mod1 (Alt) 0x08, Mod2 (Num Lock) 0x10, Mod4 (Super) 0x40.
constexpr quint16 superShift = 0x41;

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// carries on.
void xdotool(const QStringList &arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// Another X client holding one grab, for as long as this object lives.
class GrabHolder {
public:
    // Waits up to ten seconds for the helper's one-line answer, so the outcome of the grab is
    // known once the object exists. The answer stays empty on a timeout. Both numbers are passed
    // as hexadecimal without a prefix, so 0x53 goes out as "53".
    GrabHolder(quint32 keysym, quint16 modifiers) {
        m_process.start(QStringLiteral(KIVO_GRAB_HOLDER),
                        {QString::number(keysym, 16), QString::number(modifiers, 16)});
        if (m_process.waitForReadyRead(10000))
            m_answer = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // Closing the input asks the helper to end. Waiting for it matters because the X server frees
    // a client's grabs only when its connection closes, and later steps need the combination free.
    ~GrabHolder() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    QString answer() const { return m_answer; }

private:
    QProcess m_process;
    QString m_answer;
};

} // namespace

class X11HotkeyBackendTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<HotkeyService> m_service;
    // Counted by the handler that registerDefault() installs, and set back by init().
    int m_presses = 0;

    // QVERIFY contains a return without a value, which would not compile directly in this
    // function, hence the lambda. If it fails, the failure is recorded and the function still goes
    // on to collect the result.
    std::expected<void, QString> registerDefault() {
        auto registration = m_service->registerHotkey(46, 768, [this] { ++m_presses; });
        // The grab is checked with the X server before the call returns.
        [&] { QVERIFY(registration.isReady()); }();
        // Folds two layers into one: a task that yields no result becomes the error "no answer",
        // next to the errors of the registration itself.
        return runTask(std::move(registration)).value_or(std::unexpected(QStringLiteral("no answer")));
    }

private Q_SLOTS:
    // The tests need an X connection; a failure here makes Qt Test skip all of them.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        m_presses = 0;
        m_service = std::make_unique<HotkeyService>();
        auto backend = HotkeyBackends::createForPlatform();
        // Makes sure the platform's choice really is the X11 backend, as the tests would otherwise
        // exercise another one.
        QVERIFY(backend && dynamic_cast<X11HotkeyBackend *>(backend->get()));
        m_service->setBackend(std::move(backend));
    }

    // Also runs after a refused registration and after a test that has already unregistered, so
    // unregisterHotkey() must cope with having nothing to release.
    void cleanup() {
        m_service->unregisterHotkey();
        m_service.reset();
    }

    void pressesReachTheHandlerWhateverTheLocks() {
        LogCapture log;
        QVERIFY(registerDefault());
        QVERIFY2(log.lines().contains(QStringLiteral("[KIVO] Hotkey registered successfully!")),
                 qPrintable(log.lines().join(u'\n')));

        xdotool({QStringLiteral("key"), QStringLiteral("super+shift+m")});
        QTRY_COMPARE(m_presses, 1);
        QVERIFY(log.lines().contains(QStringLiteral("[KIVO] >>> Carbon event handler invoked! <<<")));

        for (const QString &lock : {QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")}) {
            const int before = m_presses;
            xdotool({QStringLiteral("key"), lock});
            xdotool({QStringLiteral("key"), QStringLiteral("super+shift+m")});
            QTRY_COMPARE(m_presses, before + 1);
            // The second press switches the lock off again, so that Caps Lock is tried without Num
            // Lock and the next step starts with neither.
            xdotool({QStringLiteral("key"), lock});
        }

        // Another combination on the same key is not ours; the press after it shows it was passed over.
        const int before = m_presses;
        xdotool({QStringLiteral("key"), QStringLiteral("super+m"), QStringLiteral("super+shift+m")});
        QTRY_COMPARE(m_presses, before + 1);
    }

    void heldKeyTogglesOnce() {
        QVERIFY(registerDefault());
        // The second backend's shortcut arrives after every repeat of the held one: a marker for "all seen".
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11 && x11->connection());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data->root;
        X11HotkeyBackend sentinel(x11->connection(), root);
        int sentinelPresses = 0;
        const auto handler = sentinel.installHandler([&] { ++sentinelPresses; });
        QVERIFY(handler);
        QVERIFY(runTask(sentinel.registerHotkey(40, 6144)).value_or(std::unexpected(HotkeyFailure(QString()))));

        // One xdotool run does the whole sequence, so the key stays down for 1.5 seconds, past X's
        // usual delay before auto-repeat, and the marker is pressed only after the release.
        xdotool({QStringLiteral("keydown"), QStringLiteral("super+shift+m"), QStringLiteral("sleep"),
                 QStringLiteral("1.5"), QStringLiteral("keyup"), QStringLiteral("super+shift+m"), QStringLiteral("key"),
                 QStringLiteral("ctrl+alt+k")});
        QTRY_COMPARE(sentinelPresses, 1);
        // No retry is needed: the marker has arrived, so repeats that got through would already
        // have raised the count above 1.
        QCOMPARE(m_presses, 1);
        QVERIFY(sentinel.unregisterHotkey());
        // The handler refers to a local counter, so it is removed while that counter still exists.
        sentinel.removeHandler(*handler);
    }

    void unregisteringReleasesTheGrab() {
        QVERIFY(registerDefault());
        m_service->unregisterHotkey();
        // X matches a grab's modifiers exactly, so each lock state is a grab of its own: none,
        // Caps Lock, Num Lock and both. With both, 0x41 | 0x12 gives 0x53. A single form left
        // behind would make its holder answer something else.
        for (const quint16 locks : {0x00, 0x02, 0x10, 0x12}) {
            const GrabHolder holder(XK_m, superShift | locks);
            QCOMPARE(holder.answer(), QStringLiteral("grabbed"));
        }
    }

    void aCombinationHeldElsewhereIsRefused_data() {
        QTest::addColumn<quint16>("heldModifiers");
        QTest::newRow("the plain combination") << superShift;
        // The cast is needed because | yields an int, while the column holds quint16 and Qt Test
        // insists on the exact type.
        QTest::newRow("only its Caps Lock form") << quint16(superShift | 0x02);
        QTest::newRow("only its Num Lock form") << quint16(superShift | 0x10);
    }
    void aCombinationHeldElsewhereIsRefused() {
        QFETCH(quint16, heldModifiers);
        LogCapture log;
        {
            // Lives in its own block so that its grab is gone before the loop at the end, which
            // takes the same form again.
            const GrabHolder holder(XK_m, heldModifiers);
            QCOMPARE(holder.answer(), QStringLiteral("grabbed"));
            // BadAccess, X's "another client has grabbed this".
            const auto refused = registerDefault();
            QVERIFY(!refused);
            QCOMPARE(refused.error(), QStringLiteral("another application has taken this key combination"));
        }
        // The X error (BadAccess) is the status of the failure line.
        QCOMPARE(log.lines().mid(log.lines().size() - 2),
                 (QStringList{QStringLiteral("[KIVO] ERROR: Failed to register hotkey: 10"),
                              QStringLiteral("[KIVO] Global shortcut unavailable: another application has "
                                             "taken this key combination")}));
        // Searches the whole log, since a success line before the final two would escape the
        // comparison above.
        QVERIFY(!log.lines().contains(QStringLiteral("[KIVO] Hotkey registered successfully!")));

        // The forms that were granted before the refusal were given back: others can take every one.
        for (const quint16 locks : {0x00, 0x02, 0x10, 0x12}) {
            const GrabHolder other(XK_m, superShift | locks);
            QCOMPARE(other.answer(), QStringLiteral("grabbed"));
        }
    }
};

QTEST_MAIN(X11HotkeyBackendTest)
#include "X11HotkeyBackendTest.moc"
