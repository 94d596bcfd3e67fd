#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace TestText {

// The text as a C++ string literal body: ASCII as is, quotes and backslashes escaped, everything else as \uXXXX,
// so that a failing input can be pasted back into a test.
QString escaped(const QString &text);

// Up to `maxTokens` tokens drawn at random from `alphabet`.
QString random(QRandomGenerator &generator, const QStringList &alphabet, int maxTokens);

} // namespace TestText
