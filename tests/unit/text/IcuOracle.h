#pragma once

#include "MarkdownHighlighter.h"
#include "MarkdownMatcher.h"

#include <QList>
#include <QString>

#include <functional>

#include <unicode/uregex.h>

// The literal evaluation of both text functions with ICU's own regex engine and break iterator, step by step as
// their definitions read. It is quadratic on some inputs, so only small texts are given to it; the linear
// scanners of the product are checked against it.
namespace IcuOracle {

struct Row {
    QString pattern;
    MarkdownHighlighter::Colour colour;
    // The product's linear scanner that stands for the pattern.
    std::function<QList<MarkdownMatcher::Span>(const MarkdownMatcher &)> scan;
};

// The highlighter's patterns as handed to the engine, in the order they are applied.
const QList<Row> &markdownRows();

// Empty when every scanner agrees with the engine on `text`, else a report of what differs.
QString scannerDifferences(const QString &text);

// Every match of `pattern` that RegexMatcher::find() reports, one after the other.
QList<MarkdownMatcher::Span> matches(const QString &pattern, const QString &text, uint32_t flags = UREGEX_MULTILINE);

// Replaces every match of the emotion-tag pattern (dot matching line breaks) with nothing, then trims the white
// space and line breaks (Unicode Z categories, U+0009 to U+000D, U+0085) at both ends.
QString stripEmotionTags(const QString &text);

// Lays each row's matches on an array of user-perceived characters, counting characters as the break iterator
// finds them, and turns the result back into UTF-16 runs.
QList<MarkdownHighlighter::ColourRun> highlight(const QString &text);

} // namespace IcuOracle
