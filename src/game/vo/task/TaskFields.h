#pragma once
// The lenient reads of the task records: a missing number gives 0, a missing flag false, a
// missing text an empty text.
#include <cstdint>

#include "game/vo/VOUtil.h"

namespace game::vo::task::fields {

inline bool has(const rt::Value& row, const char16_t* key) { return VOUtil::holds(row, key); }
inline std::uint32_t uintOf(const rt::Value& row, const char16_t* key) {
    rt::Value v = VOUtil::member(row, key);
    return v.isNullish() ? 0u : rt::toUint32(v);
}
inline bool flagOf(const rt::Value& row, const char16_t* key) {
    return rt::toBoolean(VOUtil::member(row, key));
}
inline rt::String textOf(const rt::Value& row, const char16_t* key) {
    rt::Value v = VOUtil::member(row, key);
    return v.isNullish() ? rt::String::empty() : rt::toString(v);
}

}  // namespace game::vo::task::fields
