#pragma once

#include <QStringList>

// Records every log line written while it lives, so tests can check the exact lines
// and their order. Only one capture is active at a time; nesting restores the outer one.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

    static void record(const QString &line);

private:
    QStringList m_lines;
    LogCapture *m_outer = nullptr;
};
