#pragma once
// What the four guild pages share: the whole-number reading of a reply figure ("total",
// "current_page"; 0 for anything that is not a number) and the walk over the page's entry list
// (nothing for an absent or null list, or a value that is not a list; entries that are not
// objects are left out).
#include <cstdint>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Value.h"

namespace game::vo::guild::pagerows {

inline std::int32_t figure(const rt::Value& reply, const char16_t* key) {
    auto row = reply.as<rt::DynObject>();
    if (!row) return 0;
    const rt::Value v = row->get(key);
    if (v.isNumber()) return rt::toInt32(v);
    if (v.isString()) return rt::toInt32(rt::toNumber(v.asString()));
    return 0;
}

inline rt::String text(const rt::Value& reply, const char16_t* key) {
    auto row = reply.as<rt::DynObject>();
    if (!row) return rt::String();
    return rt::toStringOrNull(row->get(key));
}

template <class Fn>
void eachEntry(const rt::Value& reply, const char16_t* key, Fn&& fn) {
    auto row = reply.as<rt::DynObject>();
    if (!row) return;
    auto list = row->get(key).as<rt::Array>();
    if (!list) return;
    for (const rt::Value& entry : list->items())
        if (entry.as<rt::DynObject>()) fn(entry);
}

// ceil(total / pageSize) for a non-negative total; 0 for none.
inline std::int32_t pageCount(std::int32_t total, std::uint32_t pageSize) {
    if (total <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::int64_t>(total) + pageSize - 1) / pageSize);
}

}  // namespace game::vo::guild::pagerows
