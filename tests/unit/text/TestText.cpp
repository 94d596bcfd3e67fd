/*
 * Helpers for text tests: one makes a string printable, the other builds random input.
 */
#include "TestText.h"

QString TestText::escaped(const QString &text) {
    QString out;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'"') {
            out += u'\\';
            out += c;
        } else if (unit >= 0x20 && unit < 0x7f) {
            out += c;
        } else {
            out += QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString TestText::random(QRandomGenerator &generator, const QStringList &alphabet, int maxTokens) {
    QString text;
    // bounded() excludes its limit, so the + 1 lets maxTokens itself come up; 0 tokens give an
    // empty string.
    const int tokens = generator.bounded(maxTokens + 1);
    for (int i = 0; i < tokens; ++i) {
        text += alphabet.at(generator.bounded(static_cast<int>(alphabet.size())));
    }
    return text;
}
