/*
 * Wraps a source value so that the partner factories can read its keys with one set of
 * conversions. Only the constructor rejects null; the readers then work with or without an object
 * behind them.
 */
#include "game/vo/partners/PartnerRead.h"

#include "rt/DynObject.h"
#include "rt/Error.h"

namespace game::vo::partners::read {

Source::Source(const rt::Value& object, const char16_t* what) : _row(object.as<rt::DynObject>()) {
    if (object.isNullish())
        throw rt::TypeError(rt::String(rt::messages::nullReference) + u" (" + rt::String(what) + u")", 1009);
}

bool Source::has(const char16_t* key) const { return _row && _row->hasOwn(rt::String(key)); }

// Without an object this gives an undefined value, which the typed readers below convert like a
// missing key.
rt::Value Source::get(const char16_t* key) const { return _row ? _row->get(rt::String(key)) : rt::Value(); }

std::uint32_t Source::uint(const char16_t* key) const { return rt::toUint32(get(key)); }

bool Source::flag(const char16_t* key) const { return rt::toBoolean(get(key)); }

rt::String Source::text(const char16_t* key) const { return rt::toStringOrNull(get(key)); }

bool isNonZero(const rt::Value& v) {
    // Null and empty text are settled before the numeric conversion is asked.
    if (v.isNullish()) return false;
    if (v.isString() && rt::toString(v).isEmpty()) return false;
    return rt::toNumber(v) != 0;
}

}  // namespace game::vo::partners::read
