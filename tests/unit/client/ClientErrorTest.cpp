/*
 * Runs a table of client errors through the two text forms of ClientError: description() for the
 * user and diagnostic() for the log. The data function builds one error per row together with both
 * expected texts, and the test function runs once for each row. The errors are built directly, so
 * neither a service nor an event loop is involved.
 */
#include "ClientError.h"

#include <QTest>

// Test columns carry typed values through Qt's meta-type system, so the error type is declared to
// it here.
Q_DECLARE_METATYPE(ClientError)

// The texts a user sees and the forms the log shows for every kind of client failure.
class ClientErrorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<ClientError>("error");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("diagnostic");

        QTest::newRow("http error") << ClientError(KIVOError::httpError(404)) << "HTTP error: 404"
                                    << "httpError(404)";
        QTest::newRow("api error") << ClientError(KIVOError::apiError(QStringLiteral("Tier locked"))) << "Tier locked"
                                   << "apiError(\"Tier locked\")";
        // The service's text is shown as it is, but its quoted log form stays on one line.
        QTest::newRow("api error with quotes and a line break")
            << ClientError(KIVOError::apiError(QStringLiteral("say \"hi\"\nthen \\ go"))) << "say \"hi\"\nthen \\ go"
            << "apiError(\"say \\\"hi\\\"\\nthen \\\\ go\")";
        // An empty message leaves the user's text empty, while the log form still shows the pair
        // of quotes.
        QTest::newRow("empty api error") << ClientError(KIVOError::apiError(QString())) << ""
                                         << "apiError(\"\")";
        QTest::newRow("invalid response") << ClientError(KIVOError::invalidResponse()) << "Invalid response from server"
                                          << "invalidResponse";
        // For a transport failure both forms are the message alone; the network error code appears
        // in neither.
        QTest::newRow("transport") << ClientError(TransportError{QNetworkReply::ConnectionRefusedError,
                                                                 QStringLiteral("Connection refused")})
                                   << "Connection refused"
                                   << "Connection refused";
        QTest::newRow("decoding names the member")
            << ClientError(DecodingError{QStringLiteral("is missing"), QStringLiteral("data.messages[2].role")})
            << "Could not read the server's answer: data.messages[2].role is missing"
            << "Could not read the server's answer: data.messages[2].role is missing";
        // With an empty path the reason follows the prefix directly. In the row above, path and
        // reason are joined by a space.
        QTest::newRow("decoding of the whole body")
            << ClientError(DecodingError{QStringLiteral("the body is not a JSON object"), QString()})
            << "Could not read the server's answer: the body is not a JSON object"
            << "Could not read the server's answer: the body is not a JSON object";
    }

    void texts() {
        QFETCH(ClientError, error);
        QFETCH(QString, description);
        QFETCH(QString, diagnostic);
        QCOMPARE(error.description(), description);
        QCOMPARE(error.diagnostic(), diagnostic);
    }
};

QTEST_GUILESS_MAIN(ClientErrorTest)
#include "ClientErrorTest.moc"
