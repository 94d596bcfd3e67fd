/*
 * Collects the y position of each laid-out line that carries on a wrapped one. Setting a document
 * reads its lines at once; later size changes of its layout queue a single read. The changed
 * signal goes out only when the new list differs from the stored one.
 */
#include "WrappedLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void WrappedLines::setQuickDocument(QQuickTextDocument *document) {
    if (m_quickDocument == document)
        return;
    disconnect(m_layoutConnection);
    m_quickDocument = document;
    if (QTextDocument *text = document ? document->textDocument() : nullptr) {
        m_layoutConnection = connect(text->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                                     &WrappedLines::scheduleUpdate);
    }
    update();
    Q_EMIT documentChanged();
}

void WrappedLines::scheduleUpdate() {
    if (m_updateScheduled)
        return;
    // Further size changes before the queued call runs are folded into it; update() clears the
    // flag first, so a later change can queue again.
    m_updateScheduled = true;
    QMetaObject::invokeMethod(this, &WrappedLines::update, Qt::QueuedConnection);
}

void WrappedLines::update() {
    m_updateScheduled = false;
    QList<qreal> continuations;
    if (QTextDocument *text = m_quickDocument ? m_quickDocument->textDocument() : nullptr) {
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            // A line separator inside a block starts a line of the text, as a block does.
            for (int i = 1; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                if (block.text().at(line.textStart() - 1) != QChar::LineSeparator)
                    continuations.append(layout->position().y() + line.y());
            }
        }
    }
    if (continuations != m_continuations) {
        m_continuations = continuations;
        Q_EMIT continuationsChanged();
    }
}
