#pragma once

#include <QStringView>

#include <memory>

// Walks the boundaries between user-perceived characters (grapheme clusters) of a text, as ICU's character break
// iterator finds them. Positions are UTF-16 indices of the text, which must outlive the iterator.
class GraphemeIterator {
public:
    explicit GraphemeIterator(QStringView text);
    ~GraphemeIterator();
    GraphemeIterator(const GraphemeIterator &) = delete;
    GraphemeIterator &operator=(const GraphemeIterator &) = delete;

    // False when ICU could not provide its iterator for a text that needs it.
    bool isValid() const { return m_valid; }
    // The boundary after the current one, starting from 0, or -1 past the text's end (and always when invalid).
    qsizetype next();

    // The number of user-perceived characters in the text; 0 when it cannot be segmented.
    static qsizetype count(QStringView text);

private:
    struct Icu;

    QStringView m_text;
    qsizetype m_position = 0;
    bool m_valid = true;
    std::unique_ptr<Icu> m_icu;
};
