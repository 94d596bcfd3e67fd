#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace {

// The entry earlier versions wrote, before the application had its reverse-DNS id.
const QString legacyEntryName = QStringLiteral("kivo.desktop");
// The key that marks an entry as KIVO's own.
const QByteArray managedKey = "X-KIVO-Managed";
// Far larger than any entry KIVO writes.
constexpr qint64 entryReadLimit = 64 * 1024;

// Characters an Exec argument may hold unquoted.
bool isPlain(const QString &argument) {
    if (argument.isEmpty())
        return false;
    for (const QChar c : argument) {
        if (!c.isLetterOrNumber() && c != u'/' && c != u'.' && c != u'_' && c != u'-' && c != u'+')
            return false;
    }
    return true;
}

// One argument of an Exec key: quoted unless plain, with the characters that are special inside quotes
// escaped and "%" doubled (it starts field codes), then the string-value escapes of the whole key applied
// on top.
QString execArgument(const QString &argument) {
    if (isPlain(argument))
        return argument;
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

// A reason of launch at login about one path, its template marked with QT_TRANSLATE_NOOP("LaunchAtLogin", ...).
LocalizedText autostartReason(const char *source, const QString &path) {
    return LocalizedText("LaunchAtLogin", source, {path});
}

std::expected<void, LocalizedText> removeFile(const QString &path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        return std::unexpected(file.errorString());
    return {};
}

// Only an entry this application wrote is removed: earlier versions named it "KIVO".
bool isOurLegacyEntry(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(entryReadLimit).split('\n').contains("Name=KIVO");
}

// The entry's lines with the key's value cut off, so that entries differing only there compare equal.
QList<QByteArray> linesWithout(const QByteArray &text, const QByteArray &key) {
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.startsWith(key + '='))
            line = key;
    }
    return lines;
}

// Whether the entry holds X-KIVO-Managed=true in its [Desktop Entry] group (spaces around "=" allowed).
bool isMarked(const QByteArray &text) {
    QByteArray group;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            group = trimmed;
        } else if (group == "[Desktop Entry]" && trimmed.contains('=')) {
            const qsizetype equals = trimmed.indexOf('=');
            if (trimmed.left(equals).trimmed() == managedKey && trimmed.mid(equals + 1).trimmed() == "true")
                return true;
        }
    }
    return false;
}

} // namespace

XdgAutostart::XdgAutostart(QString appId, QString executable)
    : m_appId(std::move(appId)), m_executable(std::move(executable)) {}

QString XdgAutostart::entryPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           m_appId + QStringLiteral(".desktop");
}

QString XdgAutostart::command() const {
    const QString name = QFileInfo(m_executable).fileName();
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == QFileInfo(m_executable).canonicalFilePath())
        return name;
    return m_executable;
}

QString XdgAutostart::entryText() const {
    // The tray may come up after KIVO at login; KIVO docks once it does, yet an early start can find no tray
    // for a while. So the entry asks each session for a later start in the keys that session reads:
    // gnome-session and cinnamon-session wait X-GNOME-Autostart-Delay seconds, mate-session
    // X-MATE-Autostart-Delay; Plasma starts phase 2 after its shell and panel (X-KDE-autostart-after names the
    // panel for its older launcher); LXQt holds entries with X-LXQt-Need-Tray until its tray is up. Sessions
    // that start entries as systemd units (xdg-autostart-generator) read none of these and start it at once.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=KIVO\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n"
                          "X-GNOME-Autostart-Delay=3\n"
                          "X-MATE-Autostart-Delay=3\n"
                          "X-KDE-autostart-phase=2\n"
                          "X-KDE-autostart-after=panel\n"
                          "X-LXQt-Need-Tray=true\n"
                          "X-KIVO-Managed=true\n")
        .arg(execArgument(command()), m_appId);
}

std::optional<LocalizedText> XdgAutostart::foreignEntry(const QString &path) const {
    const QFileInfo info(path);
    // Writing or removing through a link would change whatever it points to.
    if (info.isSymLink())
        return autostartReason(QT_TRANSLATE_NOOP("LaunchAtLogin", "%1 is a link; KIVO leaves it as it is"), path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray text = file.read(entryReadLimit);
    if (isMarked(text))
        return std::nullopt;
    // Earlier versions wrote the same entry without the mark; the program it starts may have moved since.
    QList<QByteArray> earlier = linesWithout(entryText().toUtf8(), "Exec");
    earlier.removeAll(managedKey + "=true");
    if (linesWithout(text, "Exec") == earlier)
        return std::nullopt;
    return autostartReason(QT_TRANSLATE_NOOP("LaunchAtLogin", "%1 was not written by KIVO; KIVO leaves it as it is"),
                           path);
}

std::expected<void, LocalizedText> XdgAutostart::setEnabled(bool enabled) {
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (const std::optional<LocalizedText> foreign = foreignEntry(path))
        return std::unexpected(*foreign);
    if (enabled) {
        if (!QDir().mkpath(folder)) {
            return std::unexpected(
                autostartReason(QT_TRANSLATE_NOOP("LaunchAtLogin", "Cannot create the folder %1"), folder));
        }
        QSaveFile entry(path);
        if (!entry.open(QIODevice::WriteOnly)) {
            return std::unexpected(entry.errorString());
        }
        // Qt's commit() does not see a failure of the last flush (a full disk): it would put an empty entry in
        // place of the old one. So the text is flushed, and checked, first.
        const QByteArray text = entryText().toUtf8();
        if (entry.write(text) != text.size() || !entry.flush()) {
            // Qt's own text for a failed flush is "Unknown error"; the system's says what happened.
            const QString error = qt_error_string(errno);
            entry.cancelWriting();
            return std::unexpected(error);
        }
        if (!entry.commit()) {
            return std::unexpected(entry.errorString());
        }
    } else if (auto removed = removeFile(path); !removed) {
        return removed;
    }
    // Only once the new entry stands: a login must still start KIVO if writing it failed.
    const QString legacy = folder + u'/' + legacyEntryName;
    if (legacy != path && isOurLegacyEntry(legacy))
        return removeFile(legacy);
    return {};
}
