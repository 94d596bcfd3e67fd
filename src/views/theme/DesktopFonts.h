#pragma once

#include <QFont>
#include <QObject>
#include <QQmlEngine>

// What the theme takes from the desktop's fonts: how much larger than the theme's own text styles the desktop asks
// text to be, and the face for code. Both follow the desktop's fonts as they change.
class DesktopFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The desktop's general font over the body text's 13 pixels (at 96 dots per inch), never below 1: a user who
    /// asks for larger text gets it, while the styles keep their sizes under Qt's default 9 points.
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)
    /// The desktop's fixed-width font, a pixel under the body text it stands in.
    Q_PROPERTY(QFont code READ code NOTIFY changed)

public:
    explicit DesktopFonts(QObject *parent = nullptr);

    static qreal scale();
    static QFont code();
    static qreal scaleFor(const QFont &general);
    // The font for code made from the one the desktop names as fixed-width, which is not always so.
    static QFont codeFor(const QFont &desktopFixed, const QFont &general);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
