#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Trimming by the Unicode white-space set (spaces of every kind, line and paragraph breaks,
// U+0085), which JavaScript's trim() does not follow exactly.
class Whitespace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString trimmed(const QString &text) { return text.trimmed(); }
};
