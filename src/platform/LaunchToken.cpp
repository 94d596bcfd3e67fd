/*
 * Carries a launch token between the environment, the struct and a platform-data map. The
 * environment has to be read before it is cleared, since nothing here keeps a copy.
 */
#include "LaunchToken.h"

#include <QtGlobal>

namespace {
constexpr char activationVariable[] = "XDG_ACTIVATION_TOKEN";
constexpr char startupVariable[] = "DESKTOP_STARTUP_ID";
const QString activationKey = QStringLiteral("activation-token");
const QString startupKey = QStringLiteral("desktop-startup-id");
} // namespace

LaunchToken LaunchToken::fromEnvironment() {
    return {qEnvironmentVariable(activationVariable), qEnvironmentVariable(startupVariable)};
}

void LaunchToken::clearEnvironment() {
    qunsetenv(activationVariable);
    qunsetenv(startupVariable);
}

LaunchToken LaunchToken::fromPlatformData(const QVariantMap &platformData) {
    // Whatever else a caller puts there is of no use here; a value of the wrong type counts as absent.
    const auto text = [&platformData](const QString &key) {
        const QVariant value = platformData.value(key);
        // The type is checked first because toString() would turn a number such as 42 into the
        // text "42".
        return value.typeId() == QMetaType::QString ? value.toString() : QString();
    };
    return {text(activationKey), text(startupKey)};
}

QVariantMap LaunchToken::toPlatformData() const {
    QVariantMap data;
    // An empty field gets no key; fromPlatformData() reads the missing key back as empty, so the
    // round trip compares equal.
    if (!activationToken.isEmpty())
        data.insert(activationKey, activationToken);
    if (!startupId.isEmpty())
        data.insert(startupKey, startupId);
    return data;
}
