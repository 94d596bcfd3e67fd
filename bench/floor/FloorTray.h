#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSystemTrayIcon>

#include <memory>

// A tray icon whose click toggles a small popup window, built with nothing but the toolkit.
class FloorTray : public QObject {
    Q_OBJECT
public:
    enum class PopupCreation { AtLaunch, OnFirstClick };

    explicit FloorTray(PopupCreation creation);

private:
    void toggle();
    void createPopup();

    QSystemTrayIcon m_icon;
    // Made with the popup, so that "on first click" leaves all of Qt Quick until then.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_popup;
};
