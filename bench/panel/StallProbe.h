#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Measures how long the event loop goes without turning: a precise timer asks to run every few milliseconds, and
// the longest gap between two of its runs, less the interval, is the longest time the main thread was held.
class StallProbe : public QObject {
    Q_OBJECT

public:
    explicit StallProbe(QObject *parent = nullptr);

    // Forgets the longest stall so far and starts a new measuring window.
    void reset();
    // The longest stall since the last reset, in milliseconds; a stall still going on counts up to now.
    double longestMs() const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickNs = 0;
    qint64 m_longestNs = 0;
};
