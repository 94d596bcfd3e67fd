#include "SecretField.h"

#include "SecretFieldAccessible.h"

#include <QAccessible>
#include <QQmlEngine>

#include <mutex>

SecretField::SecretField(QObject *field) : QObject(field) {}

void SecretField::setName(const QString &name) {
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    QAccessibleEvent event(parent(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

SecretField *SecretField::qmlAttachedProperties(QObject *field) {
    // Installed before the first marked field can be asked for; the factory answers for the field's
    // most derived class, before Qt Quick's answers for QQuickItem.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&SecretFieldAccessible::create); });
    return new SecretField(field);
}

SecretField *SecretField::of(const QObject *field) {
    return qobject_cast<SecretField *>(qmlAttachedPropertiesObject<SecretField>(field, false));
}
