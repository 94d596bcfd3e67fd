#include "LocalizedText.h"

#include <QCoreApplication>

QString LocalizedText::english() const {
    return m_source ? filled(QString::fromUtf8(m_source)) : m_verbatim;
}

QString LocalizedText::translated() const {
    return m_source ? filled(QCoreApplication::translate(m_context, m_source)) : m_verbatim;
}

QString LocalizedText::filled(const QString &text) const {
    // All arguments in one pass, so that an argument holding "%2" (a path, a system's error text) is left as it is
    // rather than filled in by the next one.
    Q_ASSERT(m_arguments.size() <= 3);
    switch (m_arguments.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(m_arguments[0]);
    case 2:
        return text.arg(m_arguments[0], m_arguments[1]);
    default:
        return text.arg(m_arguments[0], m_arguments[1], m_arguments[2]);
    }
}
