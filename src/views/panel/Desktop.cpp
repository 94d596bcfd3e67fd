/*
 * Copies text to the system clipboard through Qt's application-wide QClipboard object, writing the
 * separate mouse selection only where the platform supports one and leaving it alone otherwise.
 */
#include "Desktop.h"

#include <QClipboard>
#include <QGuiApplication>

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
