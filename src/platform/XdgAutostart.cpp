#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// One argument of an Exec key: quoted, with the characters that are special inside quotes escaped and
// "%" doubled (it starts field codes), then the string-value escapes of the whole key applied on top.
QString execArgument(const QString &argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        } else if (c == u'%') {
            quoted += u'%';
        }
        quoted += c;
    }
    quoted += u'"';

    QString escaped;
    for (const QChar c : quoted) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

XdgAutostart::XdgAutostart(QString appId, QString executable)
    : m_appId(std::move(appId)), m_executable(std::move(executable)) {}

QString XdgAutostart::entryPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           m_appId + QStringLiteral(".desktop");
}

QString XdgAutostart::entryText() const {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=KIVO\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execArgument(m_executable), m_appId);
}

std::expected<void, QString> XdgAutostart::setEnabled(bool enabled) {
    const QString path = entryPath();
    if (!enabled) {
        QFile entry(path);
        if (entry.exists() && !entry.remove()) {
            return std::unexpected(entry.errorString());
        }
        return {};
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return std::unexpected(QStringLiteral("Cannot create the folder %1").arg(folder));
    }
    QSaveFile entry(path);
    if (!entry.open(QIODevice::WriteOnly)) {
        return std::unexpected(entry.errorString());
    }
    entry.write(entryText().toUtf8());
    if (!entry.commit()) {
        return std::unexpected(entry.errorString());
    }
    return {};
}
