/*
 * Appends each recorded line to the innermost live capture; with none alive, the line is dropped.
 */
#include "LogCapture.h"

namespace {
LogCapture *s_active = nullptr;
}

LogCapture::LogCapture() : m_outer(s_active) {
    s_active = this;
}

LogCapture::~LogCapture() {
    s_active = m_outer;
}

void LogCapture::record(const QString &line) {
    if (s_active)
        s_active->m_lines.append(line);
}
