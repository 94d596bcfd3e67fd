#include "Log.h"

#include "LogCapture.h"

#include <cstdio>

void kivoLogLine(const QString &line) {
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    LogCapture::record(line);
}

void kivoLog(const QString &text) {
    kivoLogLine(QStringLiteral("[KIVO] ") + text);
}
