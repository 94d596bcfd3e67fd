#include "Log.h"

#include "LogCapture.h"

#include <algorithm>
#include <cstdio>

namespace {
// Control characters and line separators shown as visible escapes: text from the service goes into the
// log, and a line break in it would let an answer start a line of its own.
QString escapedControls(const QString &text) {
    const auto isControl = [](char16_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return isControl(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!isControl(code))
            out += c;
        else if (code == u'\n')
            out += QLatin1String("\\n");
        else if (code == u'\r')
            out += QLatin1String("\\r");
        else if (code == u'\t')
            out += QLatin1String("\\t");
        else if (code < 0x100)
            out += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
    }
    return out;
}
} // namespace

void kivoLogLine(const QString &line) {
    const QString shown = escapedControls(line);
    const QByteArray bytes = shown.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    LogCapture::record(shown);
}

void kivoLog(const QString &text) {
    kivoLogLine(QStringLiteral("[KIVO] ") + text);
}

void kivoTrace(const QLoggingCategory &category, const QString &text) {
    if (category.isDebugEnabled())
        kivoLog(text);
}
