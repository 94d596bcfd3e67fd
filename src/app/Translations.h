#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// KIVO's texts and Qt's own (the text fields' context menus, --help's headings) in the user's language: the
// first of the desktop's languages that KIVO is translated into, else the English source texts.
class Translations {
public:
    // Loads the translations for the system's languages. No application object need exist yet, so that even
    // a failure to reach the display is told in the user's language.
    Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Installs the translations into the application object, which now exists; the application's layout
    // direction follows the language (right to left for Arabic).
    void install();

    // The chosen language ("de", "pt_BR"), empty for English.
    const QString &language() const { return m_language; }

    // A text marked with QT_TRANSLATE_NOOP, translated before install().
    QString text(const char *context, const char *source) const;

    // The languages KIVO is translated into, from the resources: "de", "pt_BR", "zh_CN", ….
    static QStringList available();

    // The best of `available` for the user's languages, most wanted first (BCP 47 or POSIX names, as
    // QLocale::uiLanguages() gives them). A language matches a translation of the same language and script,
    // of the same territory where there is one: pt_PT takes pt_BR, zh_TW (traditional script) does not take
    // zh_CN. English, wherever it stands in the list, stops the search. Empty: English.
    static QString choose(const QStringList &uiLanguages, const QStringList &available);

private:
    QString m_language;
    QTranslator m_kivo;
    QTranslator m_qt;
};
