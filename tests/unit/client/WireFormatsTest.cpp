#include "WireFormats.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
enum class Format { Chat, Tier, Segment, History, Health };

// Decodes with the given format; the member named by the decoding error, or nothing when it decoded.
std::optional<QString> failingMember(Format format, const QByteArray &body) {
    const auto where = [](const auto &decoded) -> std::optional<QString> {
        if (decoded)
            return std::nullopt;
        return decoded.error().where;
    };
    switch (format) {
    case Format::Chat:
        return where(ChatResponse::decode(body));
    case Format::Tier:
        return where(TierResponse::decode(body));
    case Format::Segment:
        return where(SegmentStatusResponse::decode(body));
    case Format::History:
        return where(HistoryResponse::decode(body));
    case Format::Health:
        return where(HealthResponse::decode(body));
    }
    return std::nullopt;
}

using Block = HistoryMessage::ContentBlock;
using Content = HistoryMessage::MessageContent;

QJsonObject parsed(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}
} // namespace

Q_DECLARE_METATYPE(Format)
Q_DECLARE_METATYPE(Content)

class WireFormatsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which bodies decode and, for those that do not, which member the error names. The types bind
    // even for members the client never uses.
    void strictness_data() {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("body");
        // "ok": decodes; otherwise the member the error names, empty when the body fails as a whole.
        QTest::addColumn<QString>("failing");

        QTest::newRow("chat: success and response only")
            << Format::Chat << QByteArray(R"({"success":true,"data":{"response":"Hi"}})") << "ok";
        QTest::newRow("chat: unknown members ignored")
            << Format::Chat << QByteArray(R"({"success":true,"extra":[1],"data":{"response":"Hi","x":null}})") << "ok";
        QTest::newRow("chat: tools_used a string")
            << Format::Chat
            << QByteArray(R"({"success":true,"data":{"response":"Hi","metadata":{"tools_used":"search"}}})")
            << "data.metadata.tools_used";
        QTest::newRow("chat: tools_used holding a number")
            << Format::Chat
            << QByteArray(R"({"success":true,"data":{"response":"Hi","metadata":{"tools_used":["a",2]}}})")
            << "data.metadata.tools_used[1]";
        QTest::newRow("chat: metadata null")
            << Format::Chat << QByteArray(R"({"success":true,"data":{"response":"Hi","metadata":null}})") << "ok";
        QTest::newRow("chat: response missing")
            << Format::Chat << QByteArray(R"({"success":true,"data":{}})") << "data.response";
        QTest::newRow("chat: response null")
            << Format::Chat << QByteArray(R"({"success":true,"data":{"response":null}})") << "data.response";
        QTest::newRow("chat: data not an object")
            << Format::Chat << QByteArray(R"({"success":true,"data":"Hi"})") << "data";
        QTest::newRow("success the number 1") << Format::Tier << QByteArray(R"({"success":1})") << "success";
        QTest::newRow("success the string true") << Format::Tier << QByteArray(R"({"success":"true"})") << "success";
        QTest::newRow("success missing") << Format::Segment << QByteArray(R"({"data":{"has_active_segment":true}})")
                                         << "success";
        QTest::newRow("success null") << Format::Chat << QByteArray(R"({"success":null})") << "success";
        QTest::newRow("tier: empty data") << Format::Tier << QByteArray(R"({"success":true,"data":{}})") << "ok";
        QTest::newRow("tier: max_tier a number")
            << Format::Tier << QByteArray(R"({"success":true,"data":{"tier":"a","max_tier":3}})") << "data.max_tier";
        QTest::newRow("error without message")
            << Format::Tier << QByteArray(R"({"success":false,"error":{}})") << "error.message";
        QTest::newRow("error message a number")
            << Format::History << QByteArray(R"({"success":false,"error":{"message":42}})") << "error.message";
        QTest::newRow("error null") << Format::Chat << QByteArray(R"({"success":false,"error":null})") << "ok";
        QTest::newRow("segment: flag 1") << Format::Segment
                                         << QByteArray(R"({"success":true,"data":{"has_active_segment":1}})")
                                         << "data.has_active_segment";
        QTest::newRow("segment: flag missing")
            << Format::Segment << QByteArray(R"({"success":true,"data":{}})") << "data.has_active_segment";
        QTest::newRow("history: content missing")
            << Format::History << QByteArray(R"({"success":true,"data":{"messages":[{"role":"user"}]}})")
            << "data.messages[0].content";
        QTest::newRow("history: content null")
            << Format::History << QByteArray(R"({"success":true,"data":{"messages":[{"role":"user","content":null}]}})")
            << "ok";
        QTest::newRow("history: role a number")
            << Format::History
            << QByteArray(
                   R"({"success":true,"data":{"messages":[{"role":"user","content":"a"},{"role":1,"content":"b"}]}})")
            << "data.messages[1].role";
        QTest::newRow("history: messages missing")
            << Format::History << QByteArray(R"({"success":true,"data":{}})") << "data.messages";
        QTest::newRow("history: a message not an object")
            << Format::History << QByteArray(R"({"success":true,"data":{"messages":["hi"]}})") << "data.messages[0]";
        QTest::newRow("health: latency a number")
            << Format::Health
            << QByteArray(
                   R"({"success":true,"data":{"status":"healthy","components":{"database":{"latency_ms":3.25}}}})")
            << "ok";
        QTest::newRow("health: latency a string")
            << Format::Health
            << QByteArray(
                   R"({"success":true,"data":{"status":"healthy","components":{"database":{"latency_ms":"3"}}}})")
            << "data.components.database.latency_ms";
        QTest::newRow("health: data required")
            << Format::Health << QByteArray(R"({"success":false,"error":{"message":"down"}})") << "data";
        QTest::newRow("health: status required")
            << Format::Health << QByteArray(R"({"success":true,"data":{}})") << "data.status";
        QTest::newRow("not JSON") << Format::Chat << QByteArray("<html>Bad gateway</html>") << "";
        QTest::newRow("empty body") << Format::Tier << QByteArray() << "";
        QTest::newRow("an array") << Format::Segment << QByteArray("[]") << "";
    }

    void strictness() {
        QFETCH(Format, format);
        QFETCH(QByteArray, body);
        QFETCH(QString, failing);
        QCOMPARE(failingMember(format, body).value_or(QStringLiteral("ok")), failing);
    }

    void decodedValues() {
        const auto chat = ChatResponse::decode(R"({"success":true,"data":{"response":"Hi"}})");
        QVERIFY(chat);
        QCOMPARE(*chat, (ChatResponse{true, ChatData{QStringLiteral("Hi"), std::nullopt}, std::nullopt}));

        // An absent tier and a null one read the same.
        const auto absent = TierResponse::decode(R"({"success":true,"data":{}})");
        const auto null = TierResponse::decode(R"({"success":true,"data":{"tier":null}})");
        QVERIFY(absent && null);
        QCOMPARE(*absent, (TierResponse{true, TierData{}, std::nullopt}));
        QCOMPARE(*null, *absent);

        const auto health = HealthResponse::decode(
            R"({"success":true,"data":{"status":"healthy","components":{"database":{"latency_ms":12}}}})");
        QVERIFY(health);
        QCOMPARE(health->data.status, QStringLiteral("healthy"));
        QCOMPARE(health->data.components->database->latencyMs, 12.0);

        const auto error = SegmentStatusResponse::decode(R"({"success":false,"error":{"message":"No"}})");
        QVERIFY(error);
        QCOMPARE(*error, (SegmentStatusResponse{false, std::nullopt, APIError{QStringLiteral("No")}}));
    }

    // "content" is a string, or an array of valid blocks; any other shape is the empty text.
    void historyContent_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Content>("expected");

        QTest::newRow("string") << QByteArray(R"("Hello")") << Content(QStringLiteral("Hello"));
        QTest::newRow("number") << QByteArray("42") << Content(QString());
        QTest::newRow("null") << QByteArray("null") << Content(QString());
        QTest::newRow("object") << QByteArray(R"({"type":"text","text":"Hi"})") << Content(QString());
        QTest::newRow("two blocks, the first without text")
            << QByteArray(R"([{"type":"image"},{"type":"text","text":"Hi"}])")
            << Content(QList<Block>{{QStringLiteral("image"), std::nullopt},
                                    {QStringLiteral("text"), QStringLiteral("Hi")}});
        QTest::newRow("empty array") << QByteArray("[]") << Content(QList<Block>{});
        QTest::newRow("a block without type") << QByteArray(R"([{"text":"Hi"}])") << Content(QString());
        QTest::newRow("one bad block among good ones")
            << QByteArray(R"([{"type":"text","text":"Hi"},{"type":"text","text":5}])") << Content(QString());
        QTest::newRow("a string element") << QByteArray(R"(["Hi"])") << Content(QString());
    }

    void historyContent() {
        QFETCH(QByteArray, content);
        QFETCH(Content, expected);
        const auto history = HistoryResponse::decode(
            R"({"success":true,"data":{"messages":[{"role":"user","content":)" + content + "}]}}");
        QVERIFY2(history, history ? "" : qPrintable(history.error().where));
        QCOMPARE(history->data->messages.size(), 1);
        QVERIFY(history->data->messages.first().content == expected);
    }

    void requestBodies() {
        const ActionsRequest setTier{QStringLiteral("continuum"),
                                     QStringLiteral("set_llm_tier"),
                                     {{QStringLiteral("tier"), QStringLiteral("balanced")}}};
        QCOMPARE(parsed(setTier.toJson()),
                 parsed(R"({"domain":"continuum","action":"set_llm_tier","data":{"tier":"balanced"}})"));

        // No arguments is an empty object, never a missing or null member.
        const ActionsRequest getTier{QStringLiteral("continuum"), QStringLiteral("get_llm_tier"), {}};
        QCOMPARE(parsed(getTier.toJson()), parsed(R"({"domain":"continuum","action":"get_llm_tier","data":{}})"));

        // The text goes out exactly as given, escaped only as JSON needs.
        const QString text = QStringLiteral("Line \"one\"\n\ttwo \\ ✓ 😀 <kivo:my_emotion>x</kivo:my_emotion>");
        QCOMPARE(parsed(ChatRequest{text}.toJson()), (QJsonObject{{QStringLiteral("message"), text}}));
    }
};

QTEST_GUILESS_MAIN(WireFormatsTest)
#include "WireFormatsTest.moc"
