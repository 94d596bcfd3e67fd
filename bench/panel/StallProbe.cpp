/*
 * Tracks how late a repeating timer runs: tick() keeps the largest overdue gap since reset(), and
 * longestMs() reads it.
 */
#include "StallProbe.h"

#include <algorithm>

namespace {
constexpr int intervalMs = 2;
}

StallProbe::StallProbe(QObject *parent) : QObject(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::tick);
    m_clock.start();
    m_timer.start();
    reset();
}

void StallProbe::reset() {
    m_lastTickNs = m_clock.nsecsElapsed();
    m_longestNs = 0;
}

double StallProbe::longestMs() const {
    // With 50 ms gone since the last tick, 48 are overdue. Before the next tick is due this is
    // negative and m_longestNs wins.
    const qint64 pending = m_clock.nsecsElapsed() - m_lastTickNs - qint64(intervalMs) * 1000000;
    return double(std::max(m_longestNs, pending)) / 1e6;
}

void StallProbe::tick() {
    const qint64 now = m_clock.nsecsElapsed();
    m_longestNs = std::max(m_longestNs, now - m_lastTickNs - qint64(intervalMs) * 1000000);
    m_lastTickNs = now;
}
