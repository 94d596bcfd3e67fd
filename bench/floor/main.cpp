#include "FloorTray.h"

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstring>

// kivo-floor [--popup-on-click]: by default the popup is made at launch, as KIVO makes its panel.
int main(int argc, char *argv[]) {
    const bool onClick = argc > 1 && std::strcmp(argv[1], "--popup-on-click") == 0;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    FloorTray tray(onClick ? FloorTray::PopupCreation::OnFirstClick : FloorTray::PopupCreation::AtLaunch);
    return app.exec();
}
