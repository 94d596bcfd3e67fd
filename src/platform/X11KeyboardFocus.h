#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

// Tells when the X server gives one window the keyboard. Qt may report a window active before the
// server has focused it, and a keyboard grab ending (a global shortcut's key coming up) then hands Qt's
// activation back to the window that held the focus during the grab: only the server's own focus
// event says the window really had the keyboard. Does nothing off X11; active() says whether it is on.
class X11KeyboardFocus : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11KeyboardFocus(QWindow *window);
    ~X11KeyboardFocus() override;

    // Whether this X11 session reports focus here; elsewhere Qt's activation is all there is.
    static bool active();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

Q_SIGNALS:
    void focusedIn();

private:
    QPointer<QWindow> m_window;
};
