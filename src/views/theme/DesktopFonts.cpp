#include "DesktopFonts.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

DesktopFonts::DesktopFonts(QObject *parent) : QObject(parent) {
    // The application learns of a new desktop font by this event alone.
    qGuiApp->installEventFilter(this);
}

bool DesktopFonts::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange)
        Q_EMIT changed();
    return false;
}

qreal DesktopFonts::scale() {
    return scaleFor(QGuiApplication::font());
}

QFont DesktopFonts::code() {
    return codeFor(QFontDatabase::systemFont(QFontDatabase::FixedFont), QGuiApplication::font());
}

qreal DesktopFonts::scaleFor(const QFont &general) {
    const qreal pixels = general.pixelSize() > 0 ? general.pixelSize() : general.pointSizeF() * 4 / 3;
    return std::max(1.0, pixels / 13);
}

QFont DesktopFonts::codeFor(const QFont &desktopFixed, const QFont &general) {
    // Some platform themes answer with a proportional face (qt6ct with no font chosen gives its general font):
    // then fontconfig's monospace, which names the desktop's own fixed-width face.
    QFont font = desktopFixed;
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    // A pixel under the body text: fixed-width letters are wider, and lines of code are long.
    font.setPixelSize(qRound(12 * scaleFor(general)));
    return font;
}
