#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// What the panel asks of the desktop: its clipboard.
class Desktop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Puts the text on the clipboard (and, on X11, into the selection that a middle click pastes).
    Q_INVOKABLE static void copy(const QString &text);
    // Puts text selected with the mouse into the selection that a middle click pastes, where the desktop has one
    // (X11), as a text item does; the clipboard stays as it is.
    Q_INVOKABLE static void offerSelection(const QString &text);
};
