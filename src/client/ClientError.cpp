#include "ClientError.h"

#include <QCoreApplication>

namespace {
//: %1 says what is wrong with the answer, such as "data.messages[2].role must be a string, not a number"
const char *const decodingText = QT_TRANSLATE_NOOP("ClientError", "Could not read the server's answer: %1");

// The detail stays as the JSON reader says it: field names and JSON types mean the same in every language.
QString decodingDetail(const DecodingError &error) {
    return error.where.isEmpty() ? error.what : error.where + u' ' + error.what;
}

QString translatedTransportText(const QString &text) {
    const QString unreadable = QString::fromUtf8(TransportText::unreadable);
    const QString unreadablePrefix = unreadable.left(unreadable.indexOf(u"%1"));
    if (text.startsWith(unreadablePrefix))
        return QCoreApplication::translate("TransportError", TransportText::unreadable)
            .arg(text.mid(unreadablePrefix.size()));
    // Qt's own texts come translated already; none of them is in KIVO's translations.
    return QCoreApplication::translate("TransportError", text.toUtf8().constData());
}
} // namespace

QString ClientError::description() const {
    if (const auto *error = kivoError())
        return error->description();
    if (const auto *error = transportError())
        return translatedTransportText(error->text);
    return QCoreApplication::translate("ClientError", decodingText)
        .arg(decodingDetail(std::get<DecodingError>(m_error)));
}

QString ClientError::diagnostic() const {
    if (const auto *error = kivoError())
        return error->diagnostic();
    if (const auto *error = transportError())
        return error->text;
    return QString::fromUtf8(decodingText).arg(decodingDetail(std::get<DecodingError>(m_error)));
}
