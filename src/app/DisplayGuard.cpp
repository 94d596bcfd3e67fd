#include "DisplayGuard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringView>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex s_mutex;
QtMessageHandler s_previous = nullptr;
QList<HeldMessage> s_held;
QString s_failureLine;

// Whether every platform of a list such as "wayland;xcb" (each with its options after a colon) connects to a
// display server; Qt's default does.
bool needsDisplay(QStringView platforms) {
    for (const QStringView entry : platforms.tokenize(u';', Qt::SkipEmptyParts)) {
        const QStringView name = entry.left(entry.indexOf(u':'));
        if (name != u"xcb" && !name.startsWith(u"wayland"))
            return false;
    }
    return true;
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const std::lock_guard lock(s_mutex);
    if (type == QtFatalMsg) {
        // Qt's reason ("could not connect to display :1") comes as a warning of its platform code before the
        // fatal error, which only says that no platform plugin could start.
        QString reason = text.section(u'\n', 0, 0);
        for (auto held = s_held.crbegin(); held != s_held.crend(); ++held) {
            if (held->type == QtWarningMsg && held->category.startsWith("qt.qpa")) {
                reason = held->text;
                break;
            }
        }
        std::fprintf(stderr, "%s\n", qPrintable(s_failureLine.arg(reason)));
        std::fflush(stderr);
        std::_Exit(1);
    }
    s_held.append({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

} // namespace

QString DisplayGuard::missingDisplay(int argc, char **argv) {
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int index = 1; index + 1 < argc; ++index) {
        const QByteArray argument(argv[index]);
        if (argument == "-platform" || argument == "--platform")
            platform = QString::fromLocal8Bit(argv[index + 1]);
    }
    if (!needsDisplay(platform) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    //: DISPLAY and WAYLAND_DISPLAY are names of environment variables
    return QCoreApplication::translate("DisplayGuard", "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

DisplayGuard::DisplayGuard(const QString &failureLine) {
    s_failureLine = failureLine;
    s_previous = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(s_previous);
    const std::lock_guard lock(s_mutex);
    for (const HeldMessage &held : std::as_const(s_held)) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         held.category.isEmpty() ? nullptr : held.category.constData());
        s_previous(held.type, context, held.text);
    }
    s_held.clear();
}
