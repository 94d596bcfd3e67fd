#include <QQmlEngineExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(KIVO_HotkeyPlugin)

QUICK_TEST_MAIN(recorderview)
