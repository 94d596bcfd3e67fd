/*
 * Moves the preferences between QSettings and a StoredSettings value. load() starts from the
 * struct's defaults and passes the stored values through readers that turn an absent or malformed
 * one into a fallback, so it reports no errors. save() writes the same keys, with the enums as
 * texts from the lists that load() searches. proxy() combines the proxy fields with a password
 * from the caller.
 */
#include "StoredSettings.h"

#include <QStringList>
#include <QVariant>

#include <limits>
#include <optional>

namespace {

namespace Keys {
const QString popoverSize = QStringLiteral("popoverSize");
const QString notificationsEnabled = QStringLiteral("notificationsEnabled");
const QString launchAtLogin = QStringLiteral("launchAtLogin");
const QString hotkeyEnabled = QStringLiteral("hotkeyEnabled");
const QString hotkeyKeyCode = QStringLiteral("hotkeyKeyCode");
const QString hotkeyModifiers = QStringLiteral("hotkeyModifiers");
const QString proxyMode = QStringLiteral("proxyMode");
const QString proxyType = QStringLiteral("proxyType");
const QString proxyHost = QStringLiteral("proxyHost");
const QString proxyPort = QStringLiteral("proxyPort");
const QString proxyUser = QStringLiteral("proxyUser");
} // namespace Keys

// The stored texts of the proxy's mode and type, in the order of their enums.
const QStringList proxyModeTexts = {QStringLiteral("system"), QStringLiteral("none"), QStringLiteral("manual")};
const QStringList proxyTypeTexts = {QStringLiteral("http"), QStringLiteral("socks5")};
// The port field takes five digits; anything larger was not typed there.
constexpr quint32 largestStoredPort = 99999;

// The enum case whose stored text the value is; the fallback for anything else.
template <typename Enum> Enum storedChoice(const QVariant &value, const QStringList &texts, Enum fallback) {
    // The position in the list becomes the enum value: "manual" is found at 2 and gives Enum(2).
    // An absent key yields an invalid QVariant, which is no QString and so takes the fallback, as
    // an unknown text does.
    const qsizetype index = value.typeId() == QMetaType::QString ? texts.indexOf(value.toString()) : -1;
    return index < 0 ? fallback : Enum(index);
}

// Empty for an absent value and for one of another type, such as a string list.
QString storedText(const QVariant &value) {
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// The preferences file keeps every value as text, so booleans and integers are recognised by their
// exact spelling; values written by hand that are neither count as absent.
std::optional<bool> storedBool(const QVariant &value) {
    // A value that save() set on the same QSettings can come back as a bool instead of text.
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

// 0 for anything that is not a whole number from 0 to 2^32 - 1.
quint32 storedUInt32(const QVariant &value) {
    bool ok = false;
    quint32 number = 0;
    if (value.typeId() == QMetaType::QString) {
        // "4294967296" is one past the range: toUInt() clears ok, and the result is 0.
        number = value.toString().toUInt(&ok, 10);
    } else if (value.canConvert<qlonglong>()) {
        // Read at 64 bits so that the range check still sees the real number; cast straight to
        // quint32, -1 would pass as 4294967295.
        const qlonglong wide = value.toLongLong(&ok);
        ok = ok && wide >= 0 && wide <= qlonglong(std::numeric_limits<quint32>::max());
        number = quint32(wide);
    }
    return ok ? number : 0;
}

} // namespace

StoredSettings StoredSettings::load(const QSettings &settings) {
    StoredSettings stored;
    const QVariant size = settings.value(Keys::popoverSize, PopoverSize::storedText(stored.popoverSize));
    if (size.typeId() == QMetaType::QString) {
        stored.popoverSize = PopoverSize::fromStoredText(size.toString()).value_or(stored.popoverSize);
    }
    stored.notificationsEnabled =
        storedBool(settings.value(Keys::notificationsEnabled)).value_or(stored.notificationsEnabled);
    stored.launchAtLogin = storedBool(settings.value(Keys::launchAtLogin)).value_or(stored.launchAtLogin);
    stored.hotkeyEnabled = storedBool(settings.value(Keys::hotkeyEnabled)).value_or(stored.hotkeyEnabled);
    const quint32 keyCode = storedUInt32(settings.value(Keys::hotkeyKeyCode));
    // Key code and modifiers are taken as a pair. Without a usable key code the stored modifiers
    // are ignored too, so they never join the default key; with one, missing modifiers mean 0.
    if (keyCode != 0) {
        stored.hotkeyKeyCode = keyCode;
        stored.hotkeyModifiers = storedUInt32(settings.value(Keys::hotkeyModifiers));
    }
    stored.proxyMode = storedChoice(settings.value(Keys::proxyMode), proxyModeTexts, stored.proxyMode);
    stored.proxyType = storedChoice(settings.value(Keys::proxyType), proxyTypeTexts, stored.proxyType);
    stored.proxyHost = storedText(settings.value(Keys::proxyHost));
    const quint32 port = storedUInt32(settings.value(Keys::proxyPort));
    // A port above the limit is dropped, not clamped: 70000 is kept as typed, 123456 gives 0.
    stored.proxyPort = port <= largestStoredPort ? int(port) : 0;
    stored.proxyUser = storedText(settings.value(Keys::proxyUser));
    return stored;
}

void StoredSettings::save(QSettings &settings) const {
    settings.setValue(Keys::popoverSize, PopoverSize::storedText(popoverSize));
    settings.setValue(Keys::notificationsEnabled, notificationsEnabled);
    settings.setValue(Keys::launchAtLogin, launchAtLogin);
    settings.setValue(Keys::hotkeyEnabled, hotkeyEnabled);
    settings.setValue(Keys::hotkeyKeyCode, hotkeyKeyCode);
    settings.setValue(Keys::hotkeyModifiers, hotkeyModifiers);
    // at() needs a text at each enum value's index, so a new mode or type must be added to its
    // list in the same position.
    settings.setValue(Keys::proxyMode, proxyModeTexts.at(int(proxyMode)));
    settings.setValue(Keys::proxyType, proxyTypeTexts.at(int(proxyType)));
    settings.setValue(Keys::proxyHost, proxyHost);
    settings.setValue(Keys::proxyPort, proxyPort);
    settings.setValue(Keys::proxyUser, proxyUser);
}

ProxySettings StoredSettings::proxy(const QString &password) const {
    ProxySettings settings;
    settings.mode = proxyMode;
    settings.type = proxyType;
    settings.host = proxyHost;
    // Passed on as stored, so a port from load() can be as high as 99999, beyond what TCP allows.
    settings.port = proxyPort;
    settings.user = proxyUser;
    settings.password = password;
    return settings;
}
