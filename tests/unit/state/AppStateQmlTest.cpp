/*
 * Runs a small QML document against the C++ state object and checks that QML's singleton is that
 * same object. The shared scope is installed before the engine exists, the document's bindings
 * read values through the singleton, and a QML function writes one back. The engine then goes away
 * while a guarded pointer watches whether the state survives it.
 */
#include "AppState.h"

#include "SharedStateScope.h"
#include "StateHarness.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML module has to be pulled in by name, or the import below would not find
// it.
Q_IMPORT_QML_PLUGIN(KIVO_StatePlugin)

// What QML sees of the state through `import KIVO.State`.
class AppStateQmlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theSingletonIsTheSharedStateAndOutlivesTheEngine() {
        StateHarness harness;
        const auto state = harness.make();
        const SharedStateScope sharedState(state.get());
        QPointer<AppState> watched(state.get());
        {
            QQmlEngine engine;
            QQmlComponent component(&engine);
            component.setData(R"(
                import QtQml
                import KIVO.State
                QtObject {
                    property var state: AppState
                    property bool medium: AppState.popoverSize === PopoverSize.Medium
                    property int width: AppState.popoverDimensions.width
                    property string shortcut: AppState.hotkeyDisplayString
                    property int rows: AppState.visibleMessagesModel.rowCount()
                    function enlarge() { AppState.popoverSize = PopoverSize.Large }
                })",
                              QUrl());
            // Declared after the engine, so an early return from a failed check still destroys the
            // object first.
            std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));

            QCOMPARE(object->property("state").value<QObject *>(), state.get());
            QVERIFY(object->property("medium").toBool());
            QCOMPARE(object->property("width").toInt(), 380);
            QCOMPARE(object->property("shortcut").toString(), QStringLiteral("\u2318\u21E7M"));
            QCOMPARE(object->property("rows").toInt(), 0);

            QVERIFY(QMetaObject::invokeMethod(object.get(), "enlarge"));
            QCOMPARE(state->popoverSize(), PopoverSize::Large);
            // The write from QML reached the C++ object, and its change signal made the width
            // binding run again: 380 for medium, 440 for large.
            QCOMPARE(object->property("width").toInt(), 440);
            object.reset();
            engine.collectGarbage();
        }
        // QPointer turns null when its object is deleted, so this fails if the engine took
        // ownership of the singleton.
        QVERIFY(watched);
    }
};

QTEST_GUILESS_MAIN(AppStateQmlTest)
#include "AppStateQmlTest.moc"
