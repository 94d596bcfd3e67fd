#include "Desktop.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>

QFont Desktop::fixedFont() {
    // A pixel under the body text: fixed-width letters are wider, and lines of code are long.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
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
