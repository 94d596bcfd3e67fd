#include "AppDelegate.h"
#include "DevService.h"
#include "LogCapture.h"
#include "MenuBarImage.h"
#include "PanelPlacement.h"
#include "ScriptedHotkeyBackend.h"
#include "SharedStateScope.h"
#include "StateHarness.h"
#include "TrayIcon.h"
#include "VectorDrawing.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPicture>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

// Fixture drawings, each telling itself apart by where it is opaque: the left half of 18 × 18, and
// a circle in the middle of 24 × 24.
bool writeLeftHalfDrawing(const QString &path) {
    QPicture picture;
    QPainter(&picture).fillRect(QRectF(0, 0, 9, 18), Qt::black);
    return VectorDrawing::save(path, picture, QSizeF(18, 18));
}

bool writeCircleDrawing(const QString &path) {
    QPicture picture;
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(12, 12), 6, 6);
    painter.end();
    return VectorDrawing::save(path, picture, QSizeF(24, 24));
}

bool writeSolidPng(const QString &path) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image.save(path, "PNG");
}

// Whether the delegate's panel shows or hides and the state has followed (an opening starts its
// checks with its first frame, so wait for an opening).
bool panelIs(AppDelegate &delegate, AppState &state, bool open) {
    return delegate.popover() && delegate.popover()->isVisible() == open && state.isPopoverVisible() == open &&
           (state.segmentPollTimer() != nullptr) == open;
}

// Returns once a timer of the given length, started now, has fired. Qt fires timers of one length in the
// order they were started, so the shell's own timer of that length, started before, has fired by then.
bool waitPast(std::chrono::milliseconds delay) {
    bool fired = false;
    QTimer::singleShot(delay, Qt::PreciseTimer, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, int(delay.count()) + 5000);
}

int historyRequests(DevService &service) {
    int count = 0;
    for (const auto &request : service.requests())
        count += request.path == QLatin1String("/v0/api/data");
    return count;
}

} // namespace

// The shell: where the panel goes, which tray image is used, and how the panel opens and closes.
class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void panelHangsUnderItsAnchorWithinTheScreen_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        const QRect belowTopBar(0, 24, 1280, 776);
        const QSize medium(380, 500);
        QTest::newRow("icon in the middle of a top bar")
            << QRect(600, 0, 24, 24) << medium << belowTopBar << QPoint(421, 28);
        QTest::newRow("icon at the right end: pushed left")
            << QRect(1256, 0, 24, 24) << medium << belowTopBar << QPoint(900, 28);
        QTest::newRow("icon at the left end: pushed right")
            << QRect(0, 0, 24, 24) << medium << belowTopBar << QPoint(0, 28);
        QTest::newRow("click point inside the bar: kept below the bar")
            << QRect(700, 10, 1, 1) << medium << belowTopBar << QPoint(510, 24);
        QTest::newRow("bottom bar: opens upwards")
            << QRect(600, 776, 24, 24) << medium << QRect(0, 0, 1280, 776) << QPoint(421, 272);
        QTest::newRow("second screen to the right")
            << QRect(2500, 0, 24, 24) << medium << QRect(1280, 24, 1280, 1000) << QPoint(2180, 28);
        QTest::newRow("screen smaller than the panel: top-left corner wins")
            << QRect(100, 0, 24, 24) << QSize(440, 600) << QRect(0, 24, 400, 500) << QPoint(0, 24);
    }

    void panelHangsUnderItsAnchorWithinTheScreen() {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(PanelPlacement::topLeft(anchor, size, available), topLeft);
    }

    // A panel larger than the screen's free area is made as large as that area, never left running off it, and
    // then lies whole within it; an icon in a bar outside the area stays uncovered.
    void panelFitsTheScreensFreeArea_data() {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("clearOfAnchor");
        const QSize medium(380, 500);
        const QSize large(440, 600);
        // 1366 × 768 pixels at 125 % with a bar of 24 at the top or the bottom.
        const QRect belowBar(0, 24, 1093, 590);
        const QRect aboveBar(0, 0, 1093, 590);
        QTest::newRow("fits: as chosen") << QRect(600, 0, 24, 24) << medium << belowBar << medium << true;
        QTest::newRow("top bar, short screen: the free area's height")
            << QRect(600, 0, 24, 24) << large << belowBar << QSize(440, 590) << true;
        QTest::newRow("bottom bar, short screen: the free area's height")
            << QRect(600, 590, 24, 24) << large << aboveBar << QSize(440, 590) << true;
        QTest::newRow("narrow screen: its width as well")
            << QRect(100, 0, 24, 24) << large << QRect(0, 24, 400, 500) << QSize(400, 500) << true;
        QTest::newRow("pointer in the middle of a short screen: covered")
            << QRect(500, 300, 1, 1) << large << QRect(0, 0, 1000, 540) << QSize(440, 540) << false;
    }

    void panelFitsTheScreensFreeArea() {
        QFETCH(QRect, anchor);
        QFETCH(QSize, chosen);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(bool, clearOfAnchor);
        QCOMPARE(PanelPlacement::size(chosen, available), size);
        const QRect panel(PanelPlacement::topLeft(anchor, size, available), size);
        QVERIFY2(available.contains(panel), qPrintable(QStringLiteral("%1, %2").arg(panel.x()).arg(panel.y())));
        QCOMPARE(!panel.intersects(anchor), clearOfAnchor);
    }

    void panelAnchorFollowsWhatTheTrayTells_data() {
        QTest::addColumn<QRect>("icon");
        QTest::addColumn<QPoint>("activatePoint");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("clientPlacement");
        // Empty: the compositor places the panel.
        QTest::addColumn<QRect>("anchor");
        const QRect icon(1200, 0, 24, 24);
        const QPoint pointer(640, 700);
        const QRect atPointer(pointer, QSize(1, 1));
        QTest::newRow("XEmbed icon: under the icon, whatever else")
            << icon << QPoint(300, 300) << pointer << true << icon;
        QTest::newRow("host's point on the screen")
            << QRect() << QPoint(900, 12) << pointer << true << QRect(900, 12, 1, 1);
        QTest::newRow("point on the second screen")
            << QRect() << QPoint(1500, 10) << pointer << true << QRect(1500, 10, 1, 1);
        QTest::newRow("no position (0, 0): the pointer") << QRect() << QPoint(0, 0) << pointer << true << atPointer;
        QTest::newRow("position within the icon: the pointer")
            << QRect() << QPoint(9, 13) << pointer << true << atPointer;
        QTest::newRow("icon in the top-left corner, pointer on it: the point")
            << QRect() << QPoint(9, 13) << QPoint(12, 10) << true << QRect(9, 13, 1, 1);
        QTest::newRow("point off every screen: the pointer")
            << QRect() << QPoint(5000, 10) << pointer << true << atPointer;
        QTest::newRow("negative point: the pointer") << QRect() << QPoint(-20, 400) << pointer << true << atPointer;
        QTest::newRow("Wayland: the compositor places it") << QRect() << QPoint(900, 12) << pointer << false << QRect();
    }

    void panelAnchorFollowsWhatTheTrayTells() {
        QFETCH(QRect, icon);
        QFETCH(QPoint, activatePoint);
        QFETCH(QPoint, pointer);
        QFETCH(bool, clientPlacement);
        QFETCH(QRect, anchor);
        const QList<QRect> screens{QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 1024)};
        const std::optional<QRect> found =
            PanelPlacement::anchor(icon, activatePoint, pointer, screens, clientPlacement);
        QCOMPARE(found.value_or(QRect()), anchor);
        QCOMPARE(found.has_value(), !anchor.isNull());
    }

    void hostPointsInDevicePixelsBecomeCoordinates_data() {
        QTest::addColumn<QPoint>("devicePixels");
        QTest::addColumn<QPoint>("point");
        // A screen at twice the scale (2560 × 1600 pixels) and one beside it at 1.5 (1920 × 1200 pixels). Qt keeps
        // each screen's top-left corner in pixels as its corner in coordinates.
        QTest::newRow("no position stays none") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("on the 2x screen") << QPoint(1400, 400) << QPoint(700, 200);
        QTest::newRow("last pixel of the 2x screen") << QPoint(2559, 1599) << QPoint(1279, 799);
        QTest::newRow("on the 1.5x screen, from its corner") << QPoint(2560 + 900, 30) << QPoint(2560 + 600, 20);
        QTest::newRow("off every screen: as given") << QPoint(5000, 10) << QPoint(5000, 10);
    }

    void hostPointsInDevicePixelsBecomeCoordinates() {
        QFETCH(QPoint, devicePixels);
        QFETCH(QPoint, point);
        const QList<PanelPlacement::Screen> screens{{QRect(0, 0, 1280, 800), 2.0}, {QRect(2560, 0, 1280, 800), 1.5}};
        QCOMPARE(PanelPlacement::fromDevicePixels(devicePixels, screens), point);
    }

    void trayImageComesFromTheFirstSourceThatExists_data() {
        QTest::addColumn<bool>("menuBarIcon");
        QTest::addColumn<bool>("botPng");
        QTest::addColumn<bool>("faceSmiling");
        // Which source won: "drawing" (left half opaque), "png" (all opaque), "face" (24 × 24), "" (none).
        QTest::addColumn<QString>("source");
        QTest::newRow("all three") << true << true << true << "drawing";
        QTest::newRow("no MenuBarIcon") << false << true << true << "png";
        QTest::newRow("only the face") << false << false << true << "face";
        QTest::newRow("nothing") << false << false << false << "";
    }

    void trayImageComesFromTheFirstSourceThatExists() {
        QFETCH(bool, menuBarIcon);
        QFETCH(bool, botPng);
        QFETCH(bool, faceSmiling);
        QFETCH(QString, source);
        QTemporaryDir dir;
        QVERIFY(!menuBarIcon || writeLeftHalfDrawing(dir.filePath(QStringLiteral("MenuBarIcon.drawing"))));
        QVERIFY(!botPng || writeSolidPng(dir.filePath(QStringLiteral("bot.png"))));
        QVERIFY(!faceSmiling || writeCircleDrawing(dir.filePath(QStringLiteral("face.smiling.drawing"))));
        const QColor tint(40, 50, 60);

        const QIcon icon = MenuBarImage::load(dir.path(), tint);

        if (source.isEmpty()) {
            QVERIFY(icon.isNull());
            QVERIFY(MenuBarImage::images(dir.path(), tint, {16}).isEmpty());
            return;
        }
        QVERIFY(icon.isMask());
        const QSize logical = source == QLatin1String("face") ? QSize(24, 24) : QSize(18, 18);
        QVERIFY(icon.availableSizes().contains(logical));
        // Sharp on HiDPI screens: drawn for twice the pixels, not scaled up.
        QVERIFY(icon.availableSizes().contains(logical * 2));
        const QImage image = icon.pixmap(logical, 1.0).toImage();
        QCOMPARE(image.size(), logical);
        const QColor left = image.pixelColor(3, logical.height() / 2);
        const QColor right = image.pixelColor(logical.width() - 3, logical.height() / 2);
        const QColor centre = image.pixelColor(logical.width() / 2, logical.height() / 2);
        if (source == QLatin1String("drawing")) {
            QCOMPARE(left.rgb(), tint.rgb());
            QCOMPARE(right.alpha(), 0);
        } else if (source == QLatin1String("png")) {
            QCOMPARE(left.rgb(), tint.rgb());
            QCOMPARE(right.rgb(), tint.rgb());
        } else {
            QCOMPARE(centre.rgb(), tint.rgb());
            QCOMPARE(left.alpha(), 0);
        }

        // The same image as square pixmaps for StatusNotifierItem hosts, the drawing centred.
        const QList<QImage> images = MenuBarImage::images(dir.path(), tint, {16, 32});
        QCOMPARE(images.size(), 2);
        for (const QImage &square : images) {
            const int side = square.width();
            QCOMPARE(square.size(), QSize(side, side));
            const QPoint inside =
                source == QLatin1String("face") ? QPoint(side / 2, side / 2) : QPoint(side / 4, side / 2);
            QCOMPARE(square.pixelColor(inside).rgb(), tint.rgb());
            const QColor corner = square.pixelColor(side - 1, 0);
            QCOMPARE(corner.alpha(), source == QLatin1String("png") ? 255 : 0);
        }
    }

    // Each opening shows the panel at the size chosen by then, checks the segment once and reloads
    // the history as the service has it at that moment; each close stops the checks.
    void toggleOpensAtTheStoredSizeAndClosesAgain() {
        DevService service;
        QVERIFY2(service.isRunning(), qPrintable(service.errorString()));
        StateHarness harness;
        harness.serverURL = service.origin();
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        state->requestApiKey();
        QTRY_VERIFY(state->isApiKeyLoaded());
        state->setApiKey(DevService::defaultKey());
        AppDelegate delegate([&state] { return state.get(); });
        delegate.setNoTrayDelay(std::nullopt);
        delegate.applicationDidFinishLaunching();
        QCOMPARE(AppDelegate::shared(), &delegate);
        QTRY_VERIFY(delegate.popover());
        QVERIFY(!delegate.popover()->isVisible());
        QVERIFY(service.setState({{"segment", true}}));
        QVERIFY(service.clearRequests());

        delegate.togglePopover();
        QTRY_VERIFY(panelIs(delegate, *state, true));
        QCOMPARE(delegate.popover()->size(), QSize(380, 500));
        QTRY_VERIFY(state->hasActiveSegment());
        QTRY_COMPARE(state->messageCount(), 4);
        QCOMPARE(historyRequests(service), 1);

        delegate.togglePopover();
        QVERIFY(panelIs(delegate, *state, false));

        // Meanwhile: a larger panel is chosen, the segment ends, the service forgets all but one message.
        state->setPopoverSize(PopoverSize::Large);
        QVERIFY(service.setState(
            {{"segment", false}, {"history", QJsonArray{QJsonObject{{"role", "user"}, {"content", "kept"}}}}}));
        Q_EMIT state->toggleRequested();
        QTRY_VERIFY(panelIs(delegate, *state, true));
        QCOMPARE(delegate.popover()->size(), QSize(440, 600));
        QTRY_VERIFY(!state->hasActiveSegment());
        QTRY_COMPARE(state->messageCount(), 1);
        QCOMPARE(historyRequests(service), 2);
        Q_EMIT state->toggleRequested();
        QVERIFY(panelIs(delegate, *state, false));

        // Closed again before its first frame: that opening starts nothing, then or later.
        QVERIFY(service.clearRequests());
        delegate.togglePopover();
        delegate.togglePopover();
        QVERIFY(waitPast(ShellTimings().firstFrameWait));
        QVERIFY(panelIs(delegate, *state, false));
        QVERIFY(service.requests().isEmpty());
    }

    // Losing the focus and Escape close the panel the way the toggle does; the tray click that took
    // the focus away does not open it again.
    void desktopClosesThePanelLikeTheToggle() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        AppDelegate delegate([&state] { return state.get(); });
        delegate.setNoTrayDelay(std::nullopt);
        delegate.applicationDidFinishLaunching();
        QTRY_VERIFY(delegate.popover());

        delegate.togglePopover();
        QTRY_VERIFY(delegate.popover()->isActive());
        QWindow elsewhere;
        elsewhere.show();
        elsewhere.requestActivate();
        QTRY_VERIFY(panelIs(delegate, *state, false));
        Q_EMIT delegate.statusItem()->activated(QPoint());
        QVERIFY(panelIs(delegate, *state, false));

        // The next click opens it.
        Q_EMIT delegate.statusItem()->activated(QPoint());
        QTRY_VERIFY(panelIs(delegate, *state, true));
        QTRY_VERIFY(delegate.popover()->isActive());
        QTest::keyClick(delegate.popover(), Qt::Key_Escape);
        QVERIFY(panelIs(delegate, *state, false));

        // A click that comes once that gesture is over is the user's next one, and opens it again. (The
        // offscreen platform leaves a hidden window active, so the keyboard goes elsewhere first.)
        QWindow elsewhereAgain;
        elsewhereAgain.show();
        elsewhereAgain.requestActivate();
        QTRY_VERIFY(elsewhereAgain.isActive());
        Q_EMIT delegate.statusItem()->activated(QPoint());
        QTRY_VERIFY(panelIs(delegate, *state, true));
        QTRY_VERIFY(delegate.popover()->isActive());
        elsewhere.requestActivate();
        QTRY_VERIFY(panelIs(delegate, *state, false));
        QVERIFY(waitPast(ShellTimings().sameClickAnywhere));
        Q_EMIT delegate.statusItem()->activated(QPoint());
        QTRY_VERIFY(panelIs(delegate, *state, true));
    }

    // The panel is built a while after launch; a click that comes sooner opens it at once, and the
    // late build leaves that open panel alone.
    void clickBeforeThePanelIsBuiltOpensItAtOnce() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        ShellTimings timings;
        timings.popoverBuildDelay = std::chrono::milliseconds(50);
        AppDelegate delegate([&state] { return state.get(); }, timings);
        delegate.setNoTrayDelay(std::nullopt);
        delegate.applicationDidFinishLaunching();
        QVERIFY(!delegate.popover());

        Q_EMIT delegate.statusItem()->activated(QPoint());
        QTRY_VERIFY(panelIs(delegate, *state, true));
        const QPointer<QQuickWindow> panel = delegate.popover();
        QVERIFY(waitPast(timings.popoverBuildDelay));
        QCOMPARE(delegate.popover(), panel.data());
        QTRY_VERIFY(panelIs(delegate, *state, true));
        delegate.togglePopover();
        QVERIFY(panelIs(delegate, *state, false));
    }

    // The state is made once, after the icon is up and before the panel, so that reading the
    // settings and the key and grabbing the shortcut do not hold up the icon.
    void stateIsMadeOnceAfterTheIcon() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        AppDelegate *delegateSeen = nullptr;
        int made = 0;
        bool iconWasUp = false;
        AppDelegate delegate([&] {
            ++made;
            iconWasUp = delegateSeen && delegateSeen->statusItem() && delegateSeen->statusItem()->isVisible();
            return state.get();
        });
        delegateSeen = &delegate;
        delegate.setNoTrayDelay(std::nullopt);
        delegate.applicationDidFinishLaunching();
        QCOMPARE(made, 0);

        QTRY_VERIFY(delegate.popover());
        QCOMPARE(made, 1);
        QVERIFY(iconWasUp);
        delegate.togglePopover();
        QTRY_VERIFY(panelIs(delegate, *state, true));
        Q_EMIT state->toggleRequested();
        QVERIFY(panelIs(delegate, *state, false));
        delegate.openSettings();
        QCOMPARE(made, 1);
    }

    // Commands of later launches and clicks on a reply's notification: opening never closes an open
    // panel, toggling does, and settings opens the settings window.
    void launchCommandsAndNotificationClicksReachTheShell() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        state->requestApiKey();
        QTRY_VERIFY(state->isApiKeyLoaded());
        AppDelegate delegate([&state] { return state.get(); });
        delegate.applicationDidFinishLaunching();

        delegate.activate({});
        QTRY_VERIFY(panelIs(delegate, *state, true));
        delegate.activate({QStringLiteral("token"), QString()});
        QVERIFY(panelIs(delegate, *state, true));
        delegate.toggle({});
        QVERIFY(panelIs(delegate, *state, false));

        Q_EMIT state->notificationActivated(QStringLiteral("token"));
        QTRY_VERIFY(panelIs(delegate, *state, true));
        Q_EMIT state->notificationActivated(QString());
        QVERIFY(panelIs(delegate, *state, true));
        delegate.toggle({});
        QVERIFY(panelIs(delegate, *state, false));
        delegate.toggle({});
        QTRY_VERIFY(panelIs(delegate, *state, true));

        delegate.showSettings({});
        QVERIFY(delegate.settingsWindow() && delegate.settingsWindow()->isVisible());
    }

    // The id comes from another program on the bus: it may end the launch it names, and add nothing of its own
    // to the message that the desktop's launch feedback reads.
    void startupIdEndsItsLaunchAndNothingElse_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("as launchers make them")
            << "openbox/kivo/1234-0-host_TIME56789" << QByteArray("remove: ID=openbox/kivo/1234-0-host_TIME56789");
        QTest::newRow("a blank: quoted") << "a b" << QByteArray("remove: ID=\"a b\"");
        QTest::newRow("a key of its own stays inside the value")
            << "x NAME=evil" << QByteArray("remove: ID=\"x NAME=evil\"");
        QTest::newRow("quotes and backslashes escaped") << "a\"b\\c" << QByteArray("remove: ID=\"a\\\"b\\\\c\"");
        QTest::newRow("a line break: no id") << "a\nb" << QByteArray();
        QTest::newRow("far too long: no id") << QString(600, u'x') << QByteArray();
        QTest::newRow("none") << QString() << QByteArray();
    }

    void startupIdEndsItsLaunchAndNothingElse() {
        QFETCH(QString, id);
        QFETCH(QByteArray, message);
        QCOMPARE(WindowActivation::removeMessage(id), message);
    }

    // With no tray to show the icon, the panel opens once by itself and says how to reach it again:
    // by the shortcut while the desktop has it bound, else by the command to bind. A shortcut that is
    // on but unavailable, or still waiting for the desktop, is not named.
    void withoutATrayThePanelOpensOnceWithHowToReachIt_data() {
        QTest::addColumn<bool>("hotkeyEnabled");
        QTest::addColumn<bool>("backend");
        QTest::addColumn<bool>("holdAnswer");
        QTest::addColumn<QString>("mentions");
        const QString command = QStringLiteral("\"ShellTest toggle\"");
        const QString shortcut = QStringLiteral("Press ⌘⇧M");
        QTest::newRow("shortcut bound") << true << true << false << shortcut;
        QTest::newRow("shortcut off") << false << true << false << command;
        QTest::newRow("shortcut unavailable") << true << false << false << command;
        QTest::newRow("shortcut pending") << true << true << true << command;
    }

    void withoutATrayThePanelOpensOnceWithHowToReachIt() {
        QFETCH(bool, hotkeyEnabled);
        QFETCH(bool, backend);
        QFETCH(bool, holdAnswer);
        QFETCH(QString, mentions);
        StateHarness harness;
        const auto desktop = std::make_shared<HotkeyScript>();
        desktop->holdAnswers = holdAnswer;
        if (backend)
            harness.hotkeys->setBackend(std::make_unique<ScriptedHotkeyBackend>(desktop));
        QSettings(harness.settingsPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("hotkeyEnabled"), hotkeyEnabled);
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        AppDelegate delegate([&state] { return state.get(); });
        // The offscreen platform has no tray of any kind.
        delegate.setNoTrayDelay(std::chrono::milliseconds(50));
        LogCapture log;
        delegate.applicationDidFinishLaunching();
        QVERIFY(!delegate.statusItem()->hasTray());

        QTRY_VERIFY(panelIs(delegate, *state, true));
        auto *notice = delegate.popover()->contentItem()->findChild<QQuickItem *>(QStringLiteral("notice"));
        QVERIFY(notice && notice->isVisible());
        const QString text = notice->property("text").toString();
        QVERIFY2(text.contains(mentions), qPrintable(text));
        QVERIFY(text.startsWith(QStringLiteral("This desktop shows no tray icon.")));
        const auto noticeLines = [&log] {
            QStringList lines = log.lines();
            lines.removeIf(
                [](const QString &line) { return !line.contains(QStringLiteral("No tray on this desktop")); });
            return lines;
        };
        QCOMPARE(noticeLines().size(), 1);

        // The desktop's answer comes later: the notice follows it, in the panel and in the log.
        if (holdAnswer) {
            desktop->release();
            QTRY_COMPARE(state->hotkeyState(), AppState::HotkeyState::Bound);
            QVERIFY2(notice->property("text").toString().contains(QStringLiteral("Press ⌘⇧M")),
                     qPrintable(notice->property("text").toString()));
            QCOMPARE(noticeLines().size(), 2);
            QVERIFY(noticeLines().last().contains(QStringLiteral("shortcut ⌘⇧M")));
        }

        // It was opened as a click opens it, and closes the same way.
        delegate.togglePopover();
        QVERIFY(panelIs(delegate, *state, false));
    }

    void settingsWindowIsOneAndComesToTheFront() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        // The window checks the connection at once; without a key that needs no service.
        state->requestApiKey();
        QTRY_VERIFY(state->isApiKeyLoaded());
        AppDelegate delegate([&state] { return state.get(); });
        delegate.setNoTrayDelay(std::nullopt);
        delegate.applicationDidFinishLaunching();

        delegate.openSettings();
        QPointer<QQuickWindow> first = delegate.settingsWindow();
        QVERIFY(first && first->isVisible());
        // The style comes from the app's resources; another style draws light fields under dark text.
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Fusion"));
        QCOMPARE(first->size(), QSize(450, 350));
        delegate.openSettings();
        QCOMPARE(delegate.settingsWindow(), first.data());

        // Closed is gone; the next opening builds a new one.
        first->close();
        QTRY_VERIFY(!first);
        delegate.openSettings();
        QVERIFY(delegate.settingsWindow() && delegate.settingsWindow()->isVisible());
    }
};

QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
