#pragma once

#include <QtGlobal>

// How many bytes of an answer each call reads at most, counted after decompression. The service's
// answers are far smaller (a long reply is tens of KiB, a page of 60 messages a few hundred); the
// caps only stop an answer that would flood memory. A larger answer fails as "The response is too large".
struct ServiceLimits {
    // A reply up to a few MiB of text, with room for JSON escapes.
    static constexpr qint64 chatBytes = 4 * 1024 * 1024;
    // A page of messages, each of which may be as long as a reply.
    static constexpr qint64 historyBytes = 8 * 1024 * 1024;
    // The tier and segment status actions: a few short members.
    static constexpr qint64 actionBytes = 64 * 1024;
    // The health report: a few short members.
    static constexpr qint64 healthBytes = 64 * 1024;
};
