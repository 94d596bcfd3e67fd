#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QVariantMap>

// Colours the markdown syntax of a bubble's text. The runs are computed once per text, over the
// whole document, and each block then takes its slice: patterns that span lines (fenced code,
// bold over a line break) colour every block they touch.
class BubbleHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
    QML_ELEMENT

    /// The text document of the TextEdit to colour.
    Q_PROPERTY(QQuickTextDocument *document READ quickDocument WRITE setQuickDocument NOTIFY documentChanged)
    /// Colour per run kind: keys "blue", "orange", "purple", "green", "cyan", "pink", "secondary".
    Q_PROPERTY(QVariantMap colours READ colours WRITE setColours NOTIFY coloursChanged)

public:
    explicit BubbleHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *quickDocument() const { return m_quickDocument; }
    void setQuickDocument(QQuickTextDocument *document);
    QVariantMap colours() const { return m_colours; }
    void setColours(const QVariantMap &colours);

Q_SIGNALS:
    void documentChanged();
    void coloursChanged();

protected:
    void highlightBlock(const QString &text) override;

private:
    void attach(QTextDocument *document);
    void computeRuns();

    QPointer<QQuickTextDocument> m_quickDocument;
    QVariantMap m_colours;
    // One entry per UTF-16 unit of the document: 0 for no run, else the run's colour + 1.
    QByteArray m_colourAt;
};
