// Every response decoder against a second, plain reading of the same body with QJsonDocument: a body decodes
// exactly when each member meets its rule (required: present, not null, of its type; optional: absent, null or of
// its type), and then to the same values.
#include "FuzzInput.h"
#include "WireFormats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

// Decides only what absence and null mean. A value of another type breaks the rule under either.
enum class Need { Required, Optional };

// The "data" types, named through the responses that carry them.
template <typename Response> using DataOf = typename decltype(Response::data)::value_type;
using ChatData = DataOf<ChatResponse>;
using TierData = DataOf<TierResponse>;
using HistoryMessage = decltype(DataOf<HistoryResponse>::messages)::value_type;

// The plain reading: `ok` turns false at the first member that breaks its rule.
struct Reading {
    // Never set back to true. Reading goes on after a broken rule with default values, so the
    // result means something only while this holds.
    bool ok = true;

    // The member if it has the type; an undefined value when it is absent or null (or breaks its rule).
    QJsonValue get(const QJsonValue &object, const QString &name, QJsonValue::Type type, Need need) {
        // toObject() of anything but an object is empty, so reading from a missing parent finds no
        // member: a required one then breaks the rule, an optional one does not.
        const QJsonValue value = object.toObject().value(name);
        if (value.type() == type) {
            return value;
        }
        // For an optional object, {"error":null} passes and {"error":5} does not.
        if (need == Need::Required || !(value.isUndefined() || value.isNull())) {
            ok = false;
        }
        // Holds none of the types asked for, so a caller's isObject() or isString() is false and
        // toString() or toBool() gives the default.
        return {};
    }

    // The member may be left out, but once it is an object it needs a message: {"error":{}} breaks
    // the rule.
    std::optional<APIError> error(const QJsonValue &root) {
        const QJsonValue error = get(root, u"error"_s, QJsonValue::Object, Need::Optional);
        if (!error.isObject()) {
            return std::nullopt;
        }
        return APIError{get(error, u"message"_s, QJsonValue::String, Need::Required).toString()};
    }

    ChatResponse chat(const QJsonValue &root) {
        ChatResponse out;
        out.success = get(root, u"success"_s, QJsonValue::Bool, Need::Required).toBool();
        // Without data the response still decodes, with its data left empty; `response` is
        // required only inside a data object that is there.
        if (const QJsonValue data = get(root, u"data"_s, QJsonValue::Object, Need::Optional); data.isObject()) {
            ChatData chat;
            chat.response = get(data, u"response"_s, QJsonValue::String, Need::Required).toString();
            if (const QJsonValue meta = get(data, u"metadata"_s, QJsonValue::Object, Need::Optional); meta.isObject()) {
                decltype(ChatData::metadata)::value_type metadata;
                if (const QJsonValue tools = get(meta, u"tools_used"_s, QJsonValue::Array, Need::Optional);
                    tools.isArray()) {
                    QStringList names;
                    for (const QJsonValue &name : tools.toArray()) {
                        // One element that is no string spoils the whole body. The name appended
                        // for it does no harm, since the result is not compared once `ok` is
                        // false.
                        ok = ok && name.isString();
                        names << name.toString();
                    }
                    // Set for an empty array too, so [] gives a present, empty list, unlike a
                    // missing member.
                    metadata.toolsUsed = names;
                }
                chat.metadata = metadata;
            }
            out.data = chat;
        }
        out.error = error(root);
        return out;
    }

    TierResponse tier(const QJsonValue &root) {
        TierResponse out;
        out.success = get(root, u"success"_s, QJsonValue::Bool, Need::Required).toBool();
        if (const QJsonValue data = get(root, u"data"_s, QJsonValue::Object, Need::Optional); data.isObject()) {
            TierData tier;
            // Keeps an empty string apart from a missing one: "" gives a present, empty text,
            // while absent and null give none.
            const auto text = [&](const QString &name) -> std::optional<QString> {
                const QJsonValue value = get(data, name, QJsonValue::String, Need::Optional);
                return value.isString() ? std::optional(value.toString()) : std::nullopt;
            };
            tier.tier = text(u"tier"_s);
            tier.maxTier = text(u"max_tier"_s);
            out.data = tier;
        }
        out.error = error(root);
        return out;
    }

    SegmentStatusResponse segment(const QJsonValue &root) {
        SegmentStatusResponse out;
        out.success = get(root, u"success"_s, QJsonValue::Bool, Need::Required).toBool();
        if (const QJsonValue data = get(root, u"data"_s, QJsonValue::Object, Need::Optional); data.isObject()) {
            out.data = {get(data, u"has_active_segment"_s, QJsonValue::Bool, Need::Required).toBool()};
        }
        out.error = error(root);
        return out;
    }

    // A string, or an array of valid blocks; any other content (null included) is the empty text.
    static HistoryMessage::MessageContent content(const QJsonValue &value) {
        if (value.isString()) {
            return value.toString();
        }
        if (!value.isArray()) {
            return QString();
        }
        QList<HistoryMessage::ContentBlock> blocks;
        for (const QJsonValue &element : value.toArray()) {
            // Each block has its own Reading, so a bad block does not touch the outer `ok`: the
            // message still decodes, with empty content. For [{"type":"text"},{"text":"a"}] the
            // second block lacks its type, and the first is dropped with it.
            Reading block;
            const QJsonValue type = block.get(element, u"type"_s, QJsonValue::String, Need::Required);
            const QJsonValue text = block.get(element, u"text"_s, QJsonValue::String, Need::Optional);
            if (!element.isObject() || !block.ok) {
                return QString();
            }
            blocks.append({type.toString(), text.isString() ? std::optional(text.toString()) : std::nullopt});
        }
        return blocks;
    }

    HistoryResponse history(const QJsonValue &root) {
        HistoryResponse out;
        out.success = get(root, u"success"_s, QJsonValue::Bool, Need::Required).toBool();
        if (const QJsonValue data = get(root, u"data"_s, QJsonValue::Object, Need::Optional); data.isObject()) {
            DataOf<HistoryResponse> history;
            for (const QJsonValue &message : get(data, u"messages"_s, QJsonValue::Array, Need::Required).toArray()) {
                ok = ok && message.isObject();
                const QString role = get(message, u"role"_s, QJsonValue::String, Need::Required).toString();
                const QJsonValue content = message.toObject().value(u"content"_s);
                // Only presence is required: {"role":"user"} breaks the rule, while a null content
                // passes and becomes the empty text.
                ok = ok && !content.isUndefined();
                // The qualified name is needed because the local variable `content` hides the
                // function.
                history.messages.append({role, Reading::content(content)});
            }
            out.data = history;
        }
        out.error = error(root);
        return out;
    }

    // Differs from the other readings in two ways: data is required, and the "error" member is not
    // looked at, so its type cannot make the body fail.
    HealthResponse health(const QJsonValue &root) {
        HealthResponse out;
        out.success = get(root, u"success"_s, QJsonValue::Bool, Need::Required).toBool();
        const QJsonValue data = get(root, u"data"_s, QJsonValue::Object, Need::Required);
        out.data.status = get(data, u"status"_s, QJsonValue::String, Need::Required).toString();
        if (const QJsonValue parts = get(data, u"components"_s, QJsonValue::Object, Need::Optional); parts.isObject()) {
            HealthResponse::HealthData::Components components;
            if (const QJsonValue db = get(parts, u"database"_s, QJsonValue::Object, Need::Optional); db.isObject()) {
                const QJsonValue latency = get(db, u"latency_ms"_s, QJsonValue::Double, Need::Optional);
                // Set whenever the database object is there, even without a latency:
                // {"database":{}} gives a present database with an empty latency.
                components.database = {latency.isDouble() ? std::optional(latency.toDouble()) : std::nullopt};
            }
            out.data.components = components;
        }
        return out;
    }
};

// Compares one decoder's result with the plain reading of the same body. Both sides share T, so a
// decoder cannot be paired with the reading of another response.
template <typename T>
void check(const char *format, const QByteArray &body, const Decoded<T> &decoded,
           T (Reading::*read)(const QJsonValue &)) {
    // Made anew for each format, so that a rule broken under one does not carry over to the next.
    Reading reading;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that is no object is read as a null value, which only keeps the call uniform:
    // `decodes` is false for it in any case.
    const T expected = (reading.*read)(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
    const bool decodes = reading.ok && document.isObject();
    // The values are compared only when both sides accept. The first test has by then shown that
    // `decoded` holds a value, so dereferencing it is valid.
    if (decoded.has_value() != decodes || (decodes && *decoded != expected)) {
        // Percent-encoding keeps bytes that are not printable text visible in the report, so the
        // exact body can be recovered from it.
        FuzzInput::fail(u"%1: the decoder %2, the plain reading %3\nbody %4"_s.arg(
            QLatin1StringView(format),
            decoded ? u"accepts"_s : u"refuses (%1: %2)"_s.arg(decoded.error().where, decoded.error().what),
            decodes ? u"accepts"_s : u"refuses"_s, QString::fromLatin1(body.toPercentEncoding())));
    }
    // Agreeing on a refusal is not enough: the error has to say something as well.
    if (!decoded && decoded.error().what.isEmpty()) {
        FuzzInput::fail(u"%1: a decoding error without a text\nbody %2"_s.arg(
            QLatin1StringView(format), QString::fromLatin1(body.toPercentEncoding())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The bytes go to the decoders as they are, not through FuzzInput::text, so malformed UTF-8
    // reaches them too.
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Each body goes through all five formats, so one that suits a single format also tests how
    // the others treat it.
    check("ChatResponse", body, ChatResponse::decode(body), &Reading::chat);
    check("TierResponse", body, TierResponse::decode(body), &Reading::tier);
    check("SegmentStatusResponse", body, SegmentStatusResponse::decode(body), &Reading::segment);
    check("HistoryResponse", body, HistoryResponse::decode(body), &Reading::history);
    check("HealthResponse", body, HealthResponse::decode(body), &Reading::health);
    return 0;
}
