#include "Desktop.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

QFont Desktop::fixedFont() {
    return codeFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), QGuiApplication::font());
}

QFont Desktop::codeFont(const QFont &desktopFixed, const QFont &general) {
    // Some platform themes answer with a proportional face (qt6ct with no font chosen gives its general font):
    // then fontconfig's monospace, which names the desktop's own fixed-width face.
    QFont font = desktopFixed;
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    // A pixel under the body text: fixed-width letters are wider, and lines of code are long. Larger where the
    // desktop's general font is larger than the body text, as the theme's text styles are (at 96 dots per inch).
    const qreal generalPixels = general.pixelSize() > 0 ? general.pixelSize() : general.pointSizeF() * 4 / 3;
    font.setPixelSize(qRound(12 * std::max(1.0, generalPixels / 13)));
    return font;
}

void Desktop::copy(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}

void Desktop::offerSelection(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!text.isEmpty() && clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
}
