#pragma once
// The guild's war buff of a harbour war: its effect kind and values, its level and highest
// level, the gold the next upgrade costs and its description (HTML, shown unchanged).
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarBuffVO : public rt::Object {
    RT_CLASS(WarBuffVO, rt::Object)
public:
    std::uint32_t effect = 0;
    std::uint32_t effect_value = 0;
    std::uint32_t next_value = 0;
    std::uint32_t level = 0;
    std::uint32_t max_level = 0;
    std::uint32_t need_gold = 0;
    rt::String effect_title;
    // A new buff from "buff": every field converted without a presence test (a missing number
    // 0, a missing text null).
    static rt::Ref<WarBuffVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
