// Every read of the strict JSON reader on every member of the body's objects (and on one that is absent), against
// the rule it stands for: which JSON types it accepts, what it returns, and that an error names the member and is
// never replaced by a later one.
#include "FuzzInput.h"
#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The root is depth 0 and the descent goes on while the depth is below this, so objects up to four
// levels under the root are checked and deeper ones are passed over.
constexpr int maxDepth = 4;

// Members of the root have no prefix: "a" at the top, then "a.b" inside it.
QString pathOf(const QString &path, const QString &name) {
    return path.isEmpty() ? name : path + u'.' + name;
}

bool absent(const QJsonValue &value) {
    return value.isUndefined() || value.isNull();
}

// Also true for an empty array, and for a value that is no array at all, since toArray() then
// gives an empty one. Callers therefore test isArray() themselves.
bool allOf(const QJsonValue &value, QJsonValue::Type type) {
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [type](const QJsonValueConstRef &e) { return e.type() == type; });
}

// One method of the reader with its rule. `returnsValue` is what performs the read and may set the
// error; `accepts` looks at the value alone and says whether an error was due.
struct Read {
    const char *name;
    // Whether the read must succeed on this value, and whether its result is the value's own.
    std::function<bool(const QJsonValue &)> accepts;
    // The answer counts only when the read set no error, so it need not make sense for a refused
    // value.
    std::function<bool(JsonReader &, const QString &, const QJsonValue &)> returnsValue;
};

// The optional reads take null like a missing member. Of the required ones only requiredValue
// takes null, and refuses nothing but a missing member.
const Read reads[] = {
    {"requiredBool", [](const QJsonValue &v) { return v.isBool(); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) { return r.requiredBool(n) == v.toBool(); }},
    {"requiredString", [](const QJsonValue &v) { return v.isString(); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) { return r.requiredString(n) == v.toString(); }},
    {"optionalString", [](const QJsonValue &v) { return v.isString() || absent(v); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         const auto s = r.optionalString(n);
         return v.isString() ? s == v.toString() : !s;
     }},
    {"optionalNumber", [](const QJsonValue &v) { return v.isDouble() || absent(v); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         const auto d = r.optionalNumber(n);
         return v.isDouble() ? d == v.toDouble() : !d;
     }},
    {"requiredObject", [](const QJsonValue &v) { return v.isObject(); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         // Compares presence only; the object's members are not compared here.
         return r.requiredObject(n).has_value() == v.isObject();
     }},
    {"optionalObject", [](const QJsonValue &v) { return v.isObject() || absent(v); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         return r.optionalObject(n).has_value() == v.isObject();
     }},
    {"optionalStringArray",
     [](const QJsonValue &v) { return absent(v) || (v.isArray() && allOf(v, QJsonValue::String)); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         const auto list = r.optionalStringArray(n);
         // A successful read of something other than an array means absent or null, which must
         // give no list. An empty array must instead give a list that is present and empty.
         if (!v.isArray()) {
             return !list;
         }
         QStringList expected;
         for (const QJsonValue &e : v.toArray()) {
             expected << e.toString();
         }
         return list == expected;
     }},
    {"requiredObjectArray", [](const QJsonValue &v) { return v.isArray() && allOf(v, QJsonValue::Object); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) {
         return r.requiredObjectArray(n).size() == v.toArray().size();
     }},
    {"requiredValue", [](const QJsonValue &v) { return !v.isUndefined(); },
     [](JsonReader &r, const QString &n, const QJsonValue &v) { return r.requiredValue(n) == v; }},
};

[[noreturn]] void fail(const char *read, const QString &where, const QString &what) {
    FuzzInput::fail(u"%1 on %2: %3"_s.arg(QLatin1StringView(read), where, what));
}

// Tries each read on each member of one object, then descends into the objects held by its
// members, directly or as array elements. Any broken rule ends the process through fail().
void checkObject(const QJsonObject &object, const QString &path, int depth) {
    QStringList names = object.keys();
    // Adds a name that ordinary bodies do not hold, so that the reads also meet an undefined
    // value.
    names << u"\u0001absent"_s;
    for (const QString &name : names) {
        const QJsonValue value = object.value(name);
        const QString where = pathOf(path, name);
        for (const Read &read : reads) {
            // Each read gets its own error and reader: an error stays once set, so sharing them
            // would let one refusal spoil the reads after it.
            std::optional<DecodingError> error;
            JsonReader reader(object, path, error);
            const bool returned = read.returnsValue(reader, name, value);
            // Equality is the mismatch, in both directions: the value is acceptable yet an error
            // was set, or it is not and none was.
            if (read.accepts(value) == error.has_value()) {
                fail(read.name, where, error ? u"refused: "_s + error->what : u"accepted"_s);
            }
            if (!error && !returned) {
                fail(read.name, where, u"returned another value"_s);
            }
            // A fault in an array may be placed at the element, so for member "a.b" both "a.b" and
            // anything starting with "a.b[" will do.
            if (error && error->where != where && !error->where.startsWith(where + u'[')) {
                fail(read.name, where, u"error placed at "_s + error->where);
            }
            // The first error stays: a later failing read neither replaces it nor succeeds.
            if (error) {
                // A copy, because the reader still writes to `error`. The next read asks for a
                // missing member, which would set an error of its own, and must give back a null
                // value instead.
                const DecodingError first = *error;
                if (reader.requiredValue(u"\u0001absent"_s) != QJsonValue() || *error != first) {
                    fail(read.name, where, u"a later read changed the error"_s);
                }
            }
        }
        if (depth < maxDepth) {
            if (value.isObject()) {
                checkObject(value.toObject(), where, depth + 1);
            }
            // Does nothing for a value that is no array, as toArray() is then empty. Elements take
            // the array's path without an index: in {"a":[{"b":1}]} the inner member is checked as
            // "a.b".
            for (const QJsonValue &element : value.toArray()) {
                if (element.isObject()) {
                    checkObject(element.toObject(), where, depth + 1);
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QJsonDocument document = QJsonDocument::fromJson(body);
    std::optional<DecodingError> error;
    const JsonReader root(body, error);
    // Equality is again the mismatch: an error is due exactly when the body is not an object, be
    // it broken JSON or a valid array such as [].
    if (error.has_value() == document.isObject()) {
        FuzzInput::fail(u"the body is %1 object, the reader says %2"_s.arg(document.isObject() ? u"an"_s : u"not an"_s,
                                                                           error ? error->what : u"it is"_s));
    }
    if (document.isObject()) {
        checkObject(document.object(), {}, 0);
    }
    return 0;
}
