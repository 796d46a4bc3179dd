#pragma once
// One bonus effect acting on a role (an effect constant of the blessings and its value).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::corps {

class ItemCorpsEffectVO : public rt::Object {
    RT_CLASS(ItemCorpsEffectVO, rt::Object)
public:
    std::uint32_t effect_times = 0;
    rt::String effect = rt::String::empty();
    rt::String title = rt::String::empty();
    double add = 0;
    double effect_value = 0;

    // A new effect copied by name.
    static rt::Ref<ItemCorpsEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
