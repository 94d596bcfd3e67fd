#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QVariantMap>

// Colours the markdown syntax of one segment of a message. The colours come from the message text
// itself (found once over the whole message), mapped onto the document's positions, and each block
// then takes its slice: patterns that span lines (fenced code, bold over a line break) colour every
// block they touch.
class BubbleHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
    QML_ELEMENT

    /// The text document of the TextEdit to colour.
    Q_PROPERTY(QQuickTextDocument *document READ quickDocument WRITE setQuickDocument NOTIFY documentChanged)
    /// The text the document shows, and per UTF-16 unit of it its colour code (0 for none, else
    /// MarkdownHighlighter::Colour + 1).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QByteArray codes READ codes WRITE setCodes NOTIFY codesChanged)
    /// Colour per run kind: keys "blue", "orange", "purple", "green", "cyan", "pink", "secondary".
    Q_PROPERTY(QVariantMap colours READ colours WRITE setColours NOTIFY coloursChanged)

public:
    explicit BubbleHighlighter(QObject *parent = nullptr);

    QQuickTextDocument *quickDocument() const { return m_quickDocument; }
    void setQuickDocument(QQuickTextDocument *document);
    QVariantMap colours() const { return m_colours; }
    void setColours(const QVariantMap &colours);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QByteArray codes() const { return m_codes; }
    void setCodes(const QByteArray &codes);

    // The colour codes of a text laid onto the positions of a document made from it as plain text:
    // there each CR LF is one block separator, and every other character keeps a position of its own.
    static QByteArray documentColours(QStringView text, const QByteArray &colours);

Q_SIGNALS:
    void documentChanged();
    void textChanged();
    void codesChanged();
    void coloursChanged();

protected:
    void highlightBlock(const QString &text) override;

private:
    void attach(QTextDocument *document);
    void computeRuns();
    void recolour();

    QPointer<QQuickTextDocument> m_quickDocument;
    QString m_text;
    QByteArray m_codes;
    QVariantMap m_colours;
    // One entry per UTF-16 unit of the document: 0 for no run, else the run's colour + 1.
    QByteArray m_colourAt;
};
