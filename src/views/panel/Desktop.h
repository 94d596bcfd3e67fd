#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// What the panel asks of the desktop: its fixed-width font, for code, and its clipboard.
class Desktop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The desktop's fixed-width font, a little smaller than the body text it stands in.
    Q_PROPERTY(QFont fixedFont READ fixedFont CONSTANT)

public:
    using QObject::QObject;

    static QFont fixedFont();
    // The font for code made from the one the desktop names as fixed-width, which is not always so, at a size
    // that follows the desktop's general font where that is larger than the body text.
    static QFont codeFont(const QFont &desktopFixed, const QFont &general);
    // Puts the text on the clipboard (and, on X11, into the selection that a middle click pastes).
    Q_INVOKABLE static void copy(const QString &text);
    // Puts text selected with the mouse into the selection that a middle click pastes, where the desktop has one
    // (X11), as a text item does; the clipboard stays as it is.
    Q_INVOKABLE static void offerSelection(const QString &text);
};
