#include "game/commands/common/ReplyStep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>

#include "game/utils/Log.h"
#include "rt/Array.h"
#include "rt/Singletons.h"

namespace game::commands::common {

namespace {

struct Hook : rt::Object {
    ReplyStepFailure onFailure;
};

Hook& hook() { return *rt::Singletons::instance<Hook>([] { return rt::make<Hook>(); }); }

using Kind = ReplyShape::Kind;

rt::String expected(const ReplyShape& shape) {
    switch (shape.kind) {
        case Kind::Object: return u"an object";
        case Kind::Rows: return u"a list of objects";
        case Kind::Numbers: return u"a list of numbers";
        case Kind::Texts: return u"a list of texts and numbers";
        case Kind::Number: return u"a number";
        case Kind::Count: return u"a whole number from 0";
        case Kind::Ids: return rt::String(u"a list of ids, or of objects with their \"") + shape.idKey + u"\"";
    }
    return u"a value";
}

// What a reply value is, as a failure names it.
const char16_t* kindOf(const rt::Value& value) {
    if (value.isNull()) return u"null";
    if (value.isBoolean()) return u"a truth value";
    if (value.isNumber()) return u"a number";
    if (value.isString()) return value.asString().isEmpty() ? u"an empty text" : u"a text";
    if (value.as<rt::Array>()) return u"a list";
    if (value.as<rt::DynObject>()) return u"an object";
    return u"another value";
}

bool isObject(const rt::Value& value) { return value.as<rt::DynObject>() && !value.as<rt::Array>(); }

bool isCount(const rt::Value& value) {
    const double n = replyNumber(value);
    return n >= 0 && n <= std::numeric_limits<std::uint32_t>::max() && n == std::floor(n);
}

// A record's id: a count from 1, as a number or a text.
bool isId(const rt::Value& value) { return isCount(value) && replyNumber(value) >= 1; }

// What each row of a list shape is (a list shape's rows), and whether value is one.
bool isRow(const rt::Value& value, const ReplyShape& list) {
    switch (list.kind) {
        case Kind::Rows: return isObject(value);
        case Kind::Numbers: return std::isfinite(replyNumber(value));
        case Kind::Texts: return value.isString() || (value.isNumber() && std::isfinite(value.asNumber()));
        case Kind::Ids: return isObject(value) ? isId(value.as<rt::DynObject>()->get(list.idKey)) : isId(value);
        default: return false;
    }
}

bool isList(const ReplyShape& shape) {
    return shape.kind == Kind::Rows || shape.kind == Kind::Numbers || shape.kind == Kind::Texts || shape.kind == Kind::Ids;
}

// The first row of list that is no row of the shape, or -1.
std::ptrdiff_t firstStrayRow(const rt::Array& list, const ReplyShape& shape) {
    const auto& rows = list.items();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!isRow(rows[i], shape)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// What a value of another shape met, as the failure names it: "an object", "a text at [1]",
// "the number -1", "the number 0 at [2]".
rt::String metOf(const rt::Value& value, const ReplyShape& shape) {
    if (const auto list = value.as<rt::Array>(); list && isList(shape)) {
        const std::ptrdiff_t row = firstStrayRow(*list, shape);
        const rt::Value stray = list->get(static_cast<std::size_t>(row));
        const rt::String what = shape.kind == Kind::Ids && stray.isNumber() ? rt::String(u"the number ") + rt::toString(stray)
                                                                             : rt::String(kindOf(stray));
        return what + u" at [" + rt::toString(rt::Value(double(row))) + u"]";
    }
    if (shape.kind == Kind::Count && std::isfinite(replyNumber(value))) return rt::String(u"the number ") + rt::toString(value);
    return kindOf(value);
}

}  // namespace

bool replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply) {
    if (!when) return true;
    try {
        apply();
        return true;
    } catch (const std::exception& e) {
        utils::Log::print(owner, u"step failed:", name, e);
        if (const auto& report = hook().onFailure) report(owner, name, e);
        return false;
    }
}

bool replyStep(const char16_t* owner, const ReplyOf& reply, const char16_t* key, const ReplyShape& shape, bool when,
               const std::function<void()>& apply) {
    if (!when) return true;
    if (reply.data && reply.data->hasOwn(key)) {
        const rt::Value value = reply.data->get(key);
        if (!hasShape(value, shape)) {
            utils::Log::print(owner, u"step failed:", key,
                              reply.action + u" \"" + key + u"\": " + expected(shape) + u" expected, met " + metOf(value, shape));
            return false;
        }
    }
    return replyStep(owner, key, true, apply);
}

bool hasShape(const rt::Value& value, const ReplyShape& shape) {
    switch (shape.kind) {
        case Kind::Object: return isObject(value);
        case Kind::Rows:
        case Kind::Numbers:
        case Kind::Texts:
        case Kind::Ids: {
            const auto list = value.as<rt::Array>();
            return list && firstStrayRow(*list, shape) < 0;
        }
        case Kind::Number: return std::isfinite(replyNumber(value));
        case Kind::Count: return isCount(value);
    }
    return false;
}

double replyNumber(const rt::Value& value) {
    if (value.isNumber()) return value.asNumber();
    if (!value.isString()) return std::numeric_limits<double>::quiet_NaN();
    // A text without a digit is blank or a word, never a number, though rt::toNumber reads a
    // blank as 0.
    const std::u16string_view text = value.asString().view();
    const bool digits = std::ranges::any_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
    return digits ? rt::toNumber(value.asString()) : std::numeric_limits<double>::quiet_NaN();
}

void onReplyStepFailure(ReplyStepFailure onFailure) { hook().onFailure = std::move(onFailure); }

}  // namespace game::commands::common
