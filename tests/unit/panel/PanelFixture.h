#pragma once

#include "AppState.h"
#include "StateHarness.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// A state on a temporary preferences file and one QML view of it in a shown window, as the shell
// builds the panel. The state talks to serverURL (nothing listens there unless a test starts the dev
// service on it).
class PanelFixture {
public:
    StateHarness harness;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *root = nullptr;
    QString errors;

    // Read: the views are tested as they are once the stored key is read, as opening the panel does.
    // Held: the secret store keeps its answers until the test releases them (harness.secrets).
    enum class StoredKey { Read, Held };

    // qml: the view under test, e.g. "import KIVO.Panel\nPopoverView {}".
    explicit PanelFixture(const QByteArray &qml, const QString &serverURL = QStringLiteral("http://127.0.0.1:9"),
                          QSize size = QSize(380, 500), StoredKey storedKey = StoredKey::Read) {
        harness.serverURL = serverURL;
        harness.errorBannerDuration = std::chrono::minutes(10);
        harness.secrets->holdAnswers = storedKey == StoredKey::Held;
        state = harness.make();
        AppState::setShared(state.get());
        state->requestApiKey();
        if (storedKey == StoredKey::Read && !QTest::qWaitFor([this] { return state->isApiKeyLoaded(); })) {
            errors = QStringLiteral("the stored key was not read");
            return;
        }
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        QQmlComponent component(engine.get());
        component.setData(qml, QUrl());
        QObject *object = component.beginCreate(engine->rootContext());
        root = qobject_cast<QQuickItem *>(object);
        if (!root) {
            errors = component.errorString();
            delete object;
            return;
        }
        root->setParent(window->contentItem());
        root->setParentItem(window->contentItem());
        component.completeCreate();
        window->show();
        window->requestActivate();
        if (!QTest::qWaitForWindowExposed(window.get()))
            errors = QStringLiteral("the window was not exposed");
    }

    ~PanelFixture() {
        window.reset();
        engine.reset();
        AppState::setShared(nullptr);
    }

    bool ok() const { return root && errors.isEmpty(); }

    // The first item by that name in the visual tree (list rows, headers and footers included).
    QQuickItem *find(const char *objectName) const { return findIn(window->contentItem(), objectName); }

    static QQuickItem *findIn(QQuickItem *item, const char *objectName) {
        if (item->objectName() == QLatin1String(objectName))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findIn(child, objectName))
                return found;
        }
        return nullptr;
    }

    // Whether the item is on screen: visible itself and through every parent.
    static bool shown(const QQuickItem *item) { return item && item->isVisible() && item->opacity() > 0; }
};
