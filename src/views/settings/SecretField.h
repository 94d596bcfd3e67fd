#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Marks a text field that holds a secret, e.g. `SecretField.name: qsTr("API Key")` on a TextField.
// Qt Quick's own accessible text field hands its text out in clear even while it is masked, and drops
// the field's accessible name once it is masked; a marked field gets SecretFieldAccessible instead,
// which reports only what the field shows and keeps this name. Use it instead of Accessible.name.
class SecretField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SecretField is an attached property")
    QML_ATTACHED(SecretField)

    /// The field's accessible name, masked or not.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit SecretField(QObject *field);

    QString name() const { return m_name; }
    void setName(const QString &name);

    static SecretField *qmlAttachedProperties(QObject *field);
    // The marking of field, or nullptr when it has none.
    static SecretField *of(const QObject *field);

Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
};
