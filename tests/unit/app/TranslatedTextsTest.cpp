/*
 * Checks that one error yields two texts: an English one for the log and a German one for the
 * screen. The first test asks ClientError for both forms directly, then sends a login failure
 * through the app state; the second does the same with reasons produced by the autostart and
 * hotkey code itself. The tests lean on the translations that initTestCase() installs from a
 * member living as long as the test object, so the process has to be started with German as its
 * language.
 */
#include "ClientError.h"
#include "HotkeyBackends.h"
#include "LogCapture.h"
#include "StateHarness.h"
#include "Translations.h"
#include "XdgAutostart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Texts both logged and shown, run in German: the log keeps English, the screen has the user's language.
class TranslatedTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A precondition for the whole run: if another language was chosen, this fails and Qt Test
        // runs none of the other slots.
        QCOMPARE(m_translations.language(), u"de"_s);
        m_translations.install();
    }

    // A text both logged and shown: the log keeps English, the screen has the user's language.
    void logsInEnglishWhatItShowsTranslated() {
        // The error is built from the English source text; description() has to find the German
        // for it, while diagnostic() gives it back as it is.
        const ClientError timedOut(
            TransportError{QNetworkReply::OperationCanceledError, QString::fromUtf8(TransportText::timedOut)});
        QCOMPARE(timedOut.description(), u"Zeitüberschreitung bei der Anfrage"_s);
        QCOMPARE(timedOut.diagnostic(), u"The request timed out"_s);
        // The reason is already filled into the English template when ClientError receives it.
        // description() must still produce the German lead-in and carry the reason over unchanged.
        const ClientError unreadable(TransportError{
            QNetworkReply::ProtocolFailure, QString::fromUtf8(TransportText::unreadable).arg(u"Qt's reason"_s)});
        QCOMPARE(unreadable.description(), u"Die Antwort des Servers konnte nicht gelesen werden: Qt's reason"_s);
        QCOMPARE(unreadable.diagnostic(), u"The server's answer could not be read: Qt's reason"_s);
        const ClientError http(KIVOError::httpError(503));
        QCOMPARE(http.description(), u"HTTP-Fehler: 503"_s);
        QCOMPARE(http.diagnostic(), u"httpError(503)"_s);
        // The stock message is translated when it arrives as an API error, whereas a message of
        // the service's own, such as "Quota exceeded" below, is shown word for word.
        const ClientError missing(KIVOError::apiError(QString::fromUtf8(KIVOError::unknownError)));
        QCOMPARE(missing.description(), u"Unbekannter Fehler"_s);
        QCOMPARE(missing.diagnostic(), u"apiError(\"Unknown error\")"_s);
        const ClientError serviceOwn(KIVOError::apiError(u"Quota exceeded"_s));
        QCOMPARE(serviceOwn.description(), u"Quota exceeded"_s);
        // The problem comes first and the path second, but the text reads the other way round:
        // "data.response is missing".
        const ClientError decoding(DecodingError{u"is missing"_s, u"data.response"_s});
        QCOMPARE(decoding.description(),
                 u"Die Antwort des Servers konnte nicht gelesen werden: data.response is missing"_s);
        QCOMPARE(decoding.diagnostic(), u"Could not read the server's answer: data.response is missing"_s);

        StateHarness harness;
        const auto state = harness.make();
        LogCapture log;
        // The capture starts after make(), so the exact comparison below covers just what
        // registerLoginItem() logs.
        harness.loginItem->failure = u"Permission denied"_s;
        state->registerLoginItem(true);
        QCOMPARE(log.lines(), QStringList{u"Failed to set launch at login: Permission denied"_s});
        QCOMPARE(state->loginItemError(),
                 u"Der Start bei der Anmeldung konnte nicht eingerichtet werden: Permission denied"_s);
    }

    // Reasons worded deep in the libraries, shown after a translated lead-in: the screen has them in German,
    // the log keeps them in English.
    void showsTheLibrariesReasonsTranslated_data() {
        // "source" picks the branch of the test. The two texts may hold a %1, which stands for the
        // entry's path and is filled in there, since the temporary directory is not known here.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("screen");

        QTest::newRow("launch at login, a link in the entry's place")
            << u"autostart"_s << u"Failed to set launch at login: %1 is a link; KIVO leaves it as it is"_s
            << u"Der Start bei der Anmeldung konnte nicht eingerichtet werden: %1 ist eine Verknüpfung; KIVO lässt "
               u"sie unverändert"_s;
        // The expected texts name the platform, so this row needs the program to run on Qt's
        // "offscreen" platform.
        QTest::newRow("global shortcut, no X server and no Wayland session")
            << u"shortcut"_s
            << u"[KIVO] Global shortcut unavailable: the platform \"offscreen\" has neither an X server nor a "
               u"Wayland session"_s
            << u"die Plattform „offscreen“ hat weder einen X-Server noch eine Wayland-Sitzung"_s;
    }

    void showsTheLibrariesReasonsTranslated() {
        QFETCH(QString, source);
        QFETCH(QString, logLine);
        QFETCH(QString, screen);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // Has to come before the XdgAutostart below is made, so that its entry path falls inside
        // this row's temporary directory and not in the user's own configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        StateHarness harness;
        harness.hotkeys->setBackend(HotkeyBackends::createForPlatform());
        const auto state = harness.make();
        LogCapture log;
        QString shown;
        if (source == u"autostart") {
            XdgAutostart autostart(u"chat.kivo.Test"_s, u"/usr/bin/kivo"_s);
            QVERIFY(QDir().mkpath(config.path() + u"/autostart"_s));
            // The link occupies the entry's place, which makes setEnabled() refuse. It must exist
            // before that call, because error() is read straight away and needs a failed result.
            QVERIFY(QFile::link(u"/dev/null"_s, autostart.entryPath()));
            harness.loginItem->failure = autostart.setEnabled(true).error();
            state->registerLoginItem(true);
            logLine = logLine.arg(autostart.entryPath());
            screen = screen.arg(autostart.entryPath());
            shown = state->loginItemError();
        } else {
            (void)harness.hotkeys->registerHotkey(46, 768, [] {});
            shown = state->hotkeyUnavailableReason();
        }
        // Compares the last line alone, so that earlier lines do not matter; at least one must
        // have been logged.
        QCOMPARE(log.lines().last(), logLine);
        QCOMPARE(shown, screen);
    }

private:
    Translations m_translations;
};

// The application object comes first, since the test object builds its Translations member as it
// is created.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    TranslatedTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TranslatedTextsTest.moc"
