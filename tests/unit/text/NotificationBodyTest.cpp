/*
 * Checks that a notification's body keeps the first 100 user-perceived characters of a reply and
 * adds three dots only if something was cut off. The rows use characters made of several code
 * units, so counting units or code points would fail.
 */
#include "NotificationBody.h"

#include <QTest>

class NotificationBodyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutsAfterHundredPerceivedCharacters_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("body");

        // Four emoji and three joiners: 11 code units, but one perceived character.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
        const QString smile = QStringLiteral("\U0001F600");
        const QString accented = QStringLiteral("e\u0301\u0323");
        const QString dots = QStringLiteral("...");

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("Hello") << QStringLiteral("Hello");
        QTest::newRow("exactly 100") << QString(100, u'a') << QString(100, u'a');
        QTest::newRow("101") << QString(100, u'a') + u'b' << QString(100, u'a') + dots;
        QTest::newRow("100 emoji, 200 code units") << smile.repeated(100) << smile.repeated(100);
        QTest::newRow("101 emoji") << smile.repeated(101) << smile.repeated(100) + dots;
        QTest::newRow("ZWJ families") << family.repeated(101) << family.repeated(100) + dots;
        QTest::newRow("flags") << flag.repeated(101) << flag.repeated(100) + dots;
        QTest::newRow("combining marks") << accented.repeated(101) << accented.repeated(100) + dots;
        // The family is the 100th character and stays whole, so the body holds 110 units before
        // the dots; just "z" is cut.
        QTest::newRow("cut lands on a family")
            << QString(99, u'a') + family + u'z' << QString(99, u'a') + family + dots;
        // CR LF counts as one character, and white space is kept, not trimmed.
        QTest::newRow("line breaks") << QStringLiteral("\r\n").repeated(101)
                                     << QStringLiteral("\r\n").repeated(100) + dots;
    }

    void cutsAfterHundredPerceivedCharacters() {
        QFETCH(QString, reply);
        QFETCH(QString, body);
        QCOMPARE(NotificationBody::fromReply(reply), body);
    }
};

QTEST_GUILESS_MAIN(NotificationBodyTest)
#include "NotificationBodyTest.moc"
