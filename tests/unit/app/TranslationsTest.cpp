/*
 * Checks how a list of preferred languages becomes one of the carried translations, and that the
 * choice takes effect once installed. The table test calls Translations::choose() with fixed
 * lists, while followsTheEnvironment() builds a Translations from the process environment and so
 * covers one language for each run of the program. Throughout, an empty result stands for the
 * English source texts.
 */
#include "Translations.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// The choice of language for KIVO's texts, and the translations the program carries.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list is searched in order. For zh-TW, ja-JP the first has no match, as simplified
    // Chinese does not serve for traditional, and the search goes on to "ja". English ends the
    // search with an empty result: en-GB, de gives no translation although German is carried.
    void choosesTheFirstLanguageWithATranslation_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");

        QTest::newRow("language alone") << QStringList{u"de"_s} << u"de"_s;
        QTest::newRow("with territory") << QStringList{u"de-DE"_s} << u"de"_s;
        QTest::newRow("POSIX name") << QStringList{u"de_DE"_s} << u"de"_s;
        QTest::newRow("another territory") << QStringList{u"de-AT"_s} << u"de"_s;
        QTest::newRow("Brazilian Portuguese") << QStringList{u"pt-BR"_s} << u"pt_BR"_s;
        QTest::newRow("Portuguese takes the Brazilian translation") << QStringList{u"pt"_s} << u"pt_BR"_s;
        QTest::newRow("European Portuguese too") << QStringList{u"pt-PT"_s} << u"pt_BR"_s;
        QTest::newRow("simplified Chinese") << QStringList{u"zh-CN"_s} << u"zh_CN"_s;
        QTest::newRow("Chinese alone is simplified") << QStringList{u"zh"_s} << u"zh_CN"_s;
        QTest::newRow("traditional Chinese is no simplified Chinese") << QStringList{u"zh-TW"_s} << QString();
        QTest::newRow("traditional script named") << QStringList{u"zh-Hant-HK"_s} << QString();
        QTest::newRow("traditional Chinese, then Japanese") << QStringList{u"zh-TW"_s, u"ja-JP"_s} << u"ja"_s;
        QTest::newRow("Arabic of Egypt") << QStringList{u"ar-EG"_s} << u"ar"_s;
        QTest::newRow("unknown language") << QStringList{u"xx"_s} << QString();
        QTest::newRow("unknown, then known") << QStringList{u"xx"_s, u"fr"_s} << u"fr"_s;
        QTest::newRow("untranslated, then known") << QStringList{u"nl-NL"_s, u"uk-UA"_s} << u"uk"_s;
        QTest::newRow("the first wins") << QStringList{u"ru"_s, u"de"_s} << u"ru"_s;
        QTest::newRow("English first") << QStringList{u"en-GB"_s, u"de"_s} << QString();
        QTest::newRow("English after") << QStringList{u"it"_s, u"en"_s} << u"it"_s;
        QTest::newRow("none") << QStringList() << QString();
    }

    void choosesTheFirstLanguageWithATranslation() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        // Uses the real list of translations, so a row such as "untranslated, then known" holds as
        // long as no Dutch translation is added.
        QCOMPARE(Translations::choose(uiLanguages, Translations::available()), expected);
    }

    void carriesEveryLanguage() {
        // Order counts in this comparison. A new translation has to be entered here at its sorted
        // place; English is absent because it needs no translation.
        const QStringList expected{u"ar"_s, u"de"_s,    u"es"_s, u"fr"_s, u"it"_s,   u"ja"_s,
                                   u"pl"_s, u"pt_BR"_s, u"ru"_s, u"uk"_s, u"zh_CN"_s};
        QCOMPARE(Translations::available(), expected);
    }

    // The desktop's languages as Qt reads them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; each run of this
    // program sets them (KIVO_TEST_LANGUAGE is the language it must choose, empty for English).
    void followsTheEnvironment() {
        // An unset variable also reads as an empty string, so a run without it expects English.
        const QString expected = qEnvironmentVariable("KIVO_TEST_LANGUAGE");
        Translations translations;
        QCOMPARE(translations.language(), expected);

        // Installed, KIVO's texts come in that language, and the layout follows its direction.
        translations.install();
        // translate() returns the source text when it finds no translation, so the text stays
        // "Open KIVO" exactly when no language was chosen. This needs every translation of it to
        // differ from the English.
        const QString open = QCoreApplication::translate("TrayIcon", "Open KIVO");
        QCOMPARE(open == u"Open KIVO", expected.isEmpty());
        // Arabic is the one language in the carried list that is written from right to left.
        const Qt::LayoutDirection direction = expected == u"ar" ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
    }
};

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationsTest.moc"
