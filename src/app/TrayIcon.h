#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;
class StatusNotifierItem;
class StatusNotifierWatch;

// The application's icon in the desktop's tray, whichever kind of tray there is: a
// StatusNotifierItem of our own while a host for one is on the session bus, else Qt's XEmbed icon.
// It switches when a host comes or goes, never showing both. Its menu ("Open KIVO", "Settings…",
// "Quit KIVO") is the same in both.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QDBusConnection bus, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Puts the icon up (once the session bus has said which kind of tray there is).
    void show();
    bool isVisible() const { return m_shown; }
    // Whether a tray shows the icon now: a StatusNotifierItem host or an XEmbed tray.
    bool hasTray() const;
    // Where the tray shows the icon; empty where it does not say (StatusNotifierItem hosts).
    QRect geometry() const;

    // Icon names in the icon theme: a dark glyph for light panels, a light one for dark panels.
    static QString themeIconName(bool darkPanel);

Q_SIGNALS:
    // A click on the icon. position: where a StatusNotifierItem host says it was activated, in the
    // application's coordinates; null when it says nothing.
    void activated(const QPoint &position);
    void openRequested();
    void settingsRequested();
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void updateIcon();
    // The icon's image in the colour of the desktop's text, which suits its panels.
    static QIcon loadMenuBarImage();
    void activatedByHost(const QPoint &position, const QString &activationToken);
    void popUpMenu(const QPoint &hostPosition);
    QMenu *menu();

    QDBusConnection m_bus;
    StatusNotifierWatch *m_watch;
    // The menu's entries, which a StatusNotifierItem host draws itself.
    QList<QAction *> m_actions;
    // Made the first time it pops up: most sessions never open it, and a menu brings much of Qt Widgets in.
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<StatusNotifierItem> m_item;
    std::unique_ptr<QSystemTrayIcon> m_xembed;
    // The watcher the item last registered with: a new one (a restarted panel) needs telling again.
    QString m_registeredWith;
    bool m_shown = false;
};
