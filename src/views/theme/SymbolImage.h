#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>

// One of the application's symbols (a monochrome drawing under the ":/icons" resource folder,
// named like "gearshape"), drawn in a single colour at the item's size and the screen's pixel ratio.
// Tinting happens on the CPU, so it works with the software renderer.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// The symbol's name, e.g. "xmark".
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// The colour every opaque part of the symbol is drawn in; its alpha scales the symbol's own.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolImage(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

    // The symbol rendered at pixelSize and tinted; a null image when no such symbol exists.
    static QImage render(const QString &name, const QColor &color, QSize pixelSize);

Q_SIGNALS:
    void nameChanged();
    void colorChanged();

private:
    QString m_name;
    QColor m_color = Qt::black;
    QImage m_cache;
};
