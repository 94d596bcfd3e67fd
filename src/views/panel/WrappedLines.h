#pragma once

#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>

class QTextDocument;

// Where a text item's lines go on past the edge: the top of every line on screen that continues a line of the text
// rather than starting one, as the document's layout last placed them. A code block marks these lines, so that a
// wrapped line of code is not read as two.
class WrappedLines : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// The text document of the TextEdit to follow.
    Q_PROPERTY(QQuickTextDocument *document READ quickDocument WRITE setQuickDocument NOTIFY documentChanged)
    /// The tops of the continuing lines, in the document's coordinates.
    Q_PROPERTY(QList<qreal> continuations READ continuations NOTIFY continuationsChanged)

public:
    using QObject::QObject;

    QQuickTextDocument *quickDocument() const { return m_quickDocument; }
    void setQuickDocument(QQuickTextDocument *document);
    QList<qreal> continuations() const { return m_continuations; }

Q_SIGNALS:
    void documentChanged();
    void continuationsChanged();

private:
    // The layout reports its size block by block as it goes: the lines are read once it has settled.
    void scheduleUpdate();
    void update();

    QPointer<QQuickTextDocument> m_quickDocument;
    QMetaObject::Connection m_layoutConnection;
    QList<qreal> m_continuations;
    bool m_updateScheduled = false;
};
