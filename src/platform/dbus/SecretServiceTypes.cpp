/*
 * Marshals a secret as one D-Bus structure; both operators must keep the same field order, because
 * D-Bus tells a structure's fields apart by position alone.
 */
#include "SecretServiceTypes.h"

QDBusArgument &operator<<(QDBusArgument &argument, const SecretServiceSecret &secret) {
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SecretServiceSecret &secret) {
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}
