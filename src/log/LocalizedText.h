#pragma once

#include <QString>
#include <QStringList>

// A text that goes both to the log, in English, and to the screen, in the user's language: the translation
// context, the English template (marked with QT_TRANSLATE_NOOP where it is written) and the arguments for its
// placeholders, so each side can fill in its own wording. A plain QString (Qt's or the system's own error
// text) is kept as it comes, the same on both sides.
class LocalizedText {
public:
    LocalizedText() = default;
    LocalizedText(QString verbatim) : m_verbatim(std::move(verbatim)) {}
    LocalizedText(const char *context, const char *source, QStringList arguments = {})
        : m_context(context), m_source(source), m_arguments(std::move(arguments)) {}

    // For the log.
    QString english() const;
    // For the screen, through the installed translators.
    QString translated() const;

    bool isEmpty() const { return !m_source && m_verbatim.isEmpty(); }

    bool operator==(const LocalizedText &other) const { return english() == other.english(); }

private:
    QString filled(const QString &text) const;

    const char *m_context = nullptr;
    const char *m_source = nullptr;
    QString m_verbatim;
    QStringList m_arguments;
};
