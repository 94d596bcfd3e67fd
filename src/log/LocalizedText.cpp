#include "LocalizedText.h"

#include <QCoreApplication>

QString LocalizedText::english() const {
    return m_source ? filled(QString::fromUtf8(m_source)) : m_verbatim;
}

QString LocalizedText::translated() const {
    return m_source ? filled(QCoreApplication::translate(m_context, m_source)) : m_verbatim;
}

QString LocalizedText::filled(QString text) const {
    for (const QString &argument : m_arguments)
        text = text.arg(argument);
    return text;
}
