#pragma once

#include <QLoggingCategory>
#include <QString>

// The diagnostic log: one line per call on standard output, flushed at once so that a
// reader of the log (a person, or the end-to-end tests) sees each line as it happens.
// Control characters and line separators in the text are written as visible escapes
// ("\n", "\r", "\t", "\x1b", "\u2028"), so text from the service never starts a line of its own.
// The API key must never reach these functions; log its length instead.

// Writes "[KIVO] " + text.
void kivoLog(const QString &text);

// Writes text as it stands, for the few lines that carry no prefix.
void kivoLogLine(const QString &line);

// Traces for finding a fault, off unless their category is switched on for debug messages
// (QT_LOGGING_RULES="kivo.notifications.debug=true"); written like the lines above, "[KIVO] " + text.
void kivoTrace(const QLoggingCategory &category, const QString &text);
