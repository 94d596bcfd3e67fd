#pragma once

#include "Message.h"
#include "WireFormats.h"

#include <QList>

// Turns the service's history into messages, keeping the order: roles other than "user" and
// "assistant" are dropped, block content gives the first "text" block's text, emotion tags are
// stripped, and each message gets a fresh id and the current time (the service sends neither).
QList<Message> messagesFromHistory(const QList<HistoryMessage> &history);
