#include "game/commands/common/ReplyStep.h"

#include <algorithm>
#include <cmath>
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

const char16_t* expected(ReplyShape shape) {
    switch (shape) {
        case ReplyShape::List: return u"a list";
        case ReplyShape::Object: return u"an object";
        case ReplyShape::Number: return u"a number";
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

}  // namespace

void replyStep(const char16_t* owner, const char16_t* name, bool when, const std::function<void()>& apply) {
    if (!when) return;
    try {
        apply();
    } catch (const std::exception& e) {
        utils::Log::print(owner, u"step failed:", name, e);
        if (const auto& report = hook().onFailure) report(owner, name, e);
    }
}

void replyStep(const char16_t* owner, const ReplyOf& reply, const char16_t* key, ReplyShape shape, bool when,
               const std::function<void()>& apply) {
    if (!when) return;
    if (reply.data && reply.data->hasOwn(key)) {
        const rt::Value value = reply.data->get(key);
        if (!hasShape(value, shape)) {
            utils::Log::print(owner, u"step failed:", key,
                              reply.action + u" \"" + key + u"\": " + expected(shape) + u" expected, met " + kindOf(value));
            return;
        }
    }
    replyStep(owner, key, true, apply);
}

bool hasShape(const rt::Value& value, ReplyShape shape) {
    switch (shape) {
        case ReplyShape::List: return static_cast<bool>(value.as<rt::Array>());
        case ReplyShape::Object: return value.as<rt::DynObject>() && !value.as<rt::Array>();
        case ReplyShape::Number: return std::isfinite(replyNumber(value));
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
