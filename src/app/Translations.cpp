#include "Translations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>

namespace {
const QString resourceFolder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("kivo_");
const QString suffix = QStringLiteral(".qm");

struct MarkedText {
    const char *source;
    const char *disambiguation;
};
// Qt's own entry for the layout direction, "RTL" in a right-to-left language. KIVO's translations carry it too,
// so that the panel mirrors even where Qt's translations are not installed.
constexpr MarkedText layoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");
} // namespace

Translations::Translations() : m_language(choose(QLocale::system().uiLanguages(), available())) {
    if (m_language.isEmpty())
        return;
    if (!m_kivo.load(resourceFolder + u'/' + prefix + m_language + suffix)) {
        m_language.clear();
        return;
    }
    // Qt's own texts are Debian's qt6-translations-l10n; without it they stay English.
    static_cast<void>(
        m_qt.load(QStringLiteral("qtbase_") + m_language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void Translations::install() {
    if (m_language.isEmpty())
        return;
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_kivo);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QString direction =
            QCoreApplication::translate("QGuiApplication", layoutDirection.source, layoutDirection.disambiguation);
        QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

QString Translations::text(const char *context, const char *source) const {
    const QString translated = m_kivo.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QStringList Translations::available() {
    QStringList languages;
    // The names from the resource tree alone: listing the folder would read the length in front of every file's
    // data and so keep all the languages' texts resident (0.2 MB), and a name filter is a pattern that Qt compiles
    // at every launch, which brings in the regular expression library's compiler (0.4 MB).
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    QStringList files = Folder(resourceFolder).children();
    files.sort();
    for (const QString &file : std::as_const(files)) {
        if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString Translations::choose(const QStringList &uiLanguages, const QStringList &available) {
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        // A name QLocale does not know comes back as the C locale: the next one may be better.
        if (wanted.language() == QLocale::C)
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        QString sameLanguage;
        for (const QString &candidate : available) {
            const QLocale offered(candidate);
            if (offered.language() != wanted.language() || offered.script() != wanted.script())
                continue;
            if (offered.territory() == wanted.territory())
                return candidate;
            if (sameLanguage.isEmpty())
                sameLanguage = candidate;
        }
        if (!sameLanguage.isEmpty())
            return sameLanguage;
    }
    return {};
}
