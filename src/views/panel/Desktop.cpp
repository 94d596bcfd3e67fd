#include "Desktop.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

QFont Desktop::fixedFont() {
    return codeFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

QFont Desktop::codeFont(const QFont &desktopFixed) {
    // Some platform themes answer with a proportional face (qt6ct with no font chosen gives its general font):
    // then fontconfig's monospace, which names the desktop's own fixed-width face.
    QFont font = desktopFixed;
    if (!QFontInfo(font).fixedPitch()) {
        font = QFont(QStringLiteral("monospace"));
        font.setStyleHint(QFont::TypeWriter);
    }
    // A pixel under the body text: fixed-width letters are wider, and lines of code are long.
    font.setPixelSize(12);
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
